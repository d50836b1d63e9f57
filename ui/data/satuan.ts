// The fourteen forms of education unit, their groups, and what follows from a form: the
// fund kind, the level of local government that runs the fund, the head's title and the
// fund name printed in report titles. The back end stores only the form code; everything
// derived here is a proposal the user may change.

export type KunciKelompok = 'paud' | 'dasar' | 'menengah' | 'khusus' | 'kesetaraan'
export type TingkatPemda = 'provinsi' | 'kabupaten' | 'kota'

export interface KelompokSatuan {
  readonly label: string
  readonly dana: string
  readonly pemda: 'kabkota' | 'provinsi'
}

export const KELOMPOK_SATUAN: Readonly<Record<KunciKelompok, KelompokSatuan>> = {
  paud: { label: 'PAUD', dana: 'BOP PAUD', pemda: 'kabkota' },
  dasar: { label: 'Pendidikan Dasar', dana: 'BOS', pemda: 'kabkota' },
  menengah: { label: 'Pendidikan Menengah', dana: 'BOS', pemda: 'provinsi' },
  khusus: { label: 'Pendidikan Khusus', dana: 'BOS', pemda: 'provinsi' },
  kesetaraan: { label: 'Pendidikan Kesetaraan', dana: 'BOP Kesetaraan', pemda: 'kabkota' },
}

/** Display order of the groups in every form select. */
export const URUTAN_KELOMPOK: readonly KunciKelompok[] = ['paud', 'dasar', 'menengah', 'khusus', 'kesetaraan']

export interface BentukSatuan {
  readonly kode: string
  readonly nama: string
  readonly kelompok: KunciKelompok
}

export const BENTUK_SATUAN: readonly BentukSatuan[] = [
  { kode: 'TK', nama: 'Taman Kanak-kanak (TK)', kelompok: 'paud' },
  { kode: 'KB', nama: 'Kelompok Bermain (KB)', kelompok: 'paud' },
  { kode: 'TPA', nama: 'Taman Penitipan Anak (TPA)', kelompok: 'paud' },
  { kode: 'SPS', nama: 'Satuan PAUD Sejenis (SPS)', kelompok: 'paud' },
  { kode: 'SD', nama: 'Sekolah Dasar (SD)', kelompok: 'dasar' },
  { kode: 'SMP', nama: 'Sekolah Menengah Pertama (SMP)', kelompok: 'dasar' },
  { kode: 'SMA', nama: 'Sekolah Menengah Atas (SMA)', kelompok: 'menengah' },
  { kode: 'SMK', nama: 'Sekolah Menengah Kejuruan (SMK)', kelompok: 'menengah' },
  { kode: 'SLB', nama: 'Sekolah Luar Biasa (SLB)', kelompok: 'khusus' },
  { kode: 'SDLB', nama: 'SD Luar Biasa (SDLB)', kelompok: 'khusus' },
  { kode: 'SMPLB', nama: 'SMP Luar Biasa (SMPLB)', kelompok: 'khusus' },
  { kode: 'SMALB', nama: 'SMA Luar Biasa (SMALB)', kelompok: 'khusus' },
  { kode: 'SKB', nama: 'Sanggar Kegiatan Belajar (SKB)', kelompok: 'kesetaraan' },
  { kode: 'PKBM', nama: 'Pusat Kegiatan Belajar Masyarakat (PKBM)', kelompok: 'kesetaraan' },
]

/** The form select's option groups, in the groups' order. */
export const GRUP_BENTUK: readonly { readonly kunci: KunciKelompok; readonly label: string; readonly bentuk: readonly BentukSatuan[] }[] =
  URUTAN_KELOMPOK.map((kunci) => ({
    kunci,
    label: KELOMPOK_SATUAN[kunci].label,
    bentuk: BENTUK_SATUAN.filter((b) => b.kelompok === kunci),
  }))

export function kelompokDari(bentuk: string): KunciKelompok {
  const b = BENTUK_SATUAN.find((x) => x.kode === bentuk)
  // Callers pass one of the fourteen codes; an unknown one is treated as a basic school.
  return b ? b.kelompok : 'dasar'
}

/** The capital region's regencies and cities are not autonomous: its province runs every fund. */
export const KODE_PROVINSI_DKI = '31'

export function tingkatPemdaUntuk(bentuk: string, kodeProvinsi: string, namaKabkota: string): TingkatPemda {
  if (KELOMPOK_SATUAN[kelompokDari(bentuk)].pemda === 'provinsi' || kodeProvinsi === KODE_PROVINSI_DKI) return 'provinsi'
  return /^kota(\s|$)/i.test(namaKabkota.trim()) ? 'kota' : 'kabupaten'
}

export function namaPemdaUntuk(tingkat: string, namaProvinsi: string, namaKabkota: string): string {
  const nama = tingkat === 'provinsi' ? `PEMERINTAH PROVINSI ${namaProvinsi}` : `PEMERINTAH ${namaKabkota}`
  return nama.toUpperCase()
}

/** The town in the date line of the office's documents: the regency or city without its kind word. */
export function kotaTtdUntuk(tingkat: string, namaProvinsi: string, namaKabkota: string): string {
  if (tingkat === 'provinsi') return namaProvinsi
  return namaKabkota.replace(/^(kabupaten|kota)\s+/i, '')
}

export function sumberDanaBawaan(bentuk: string): string {
  return `${KELOMPOK_SATUAN[kelompokDari(bentuk)].dana} Reguler`
}

export function jabatanKepalaUntuk(bentuk: string): string {
  if (bentuk === 'PKBM') return 'Ketua PKBM'
  if (kelompokDari(bentuk) === 'paud') return `Kepala ${bentuk}`
  if (bentuk === 'SKB') return 'Kepala SKB'
  return 'Kepala Sekolah'
}

/** Fund-source kind of a new fund for the school's form (the budget page's default). */
export function jenisSumberDanaUntuk(bentuk: string): 'bos' | 'bop_paud' | 'bop_kesetaraan' {
  const dana = KELOMPOK_SATUAN[kelompokDari(bentuk)].dana
  if (dana === 'BOP PAUD') return 'bop_paud'
  if (dana === 'BOP Kesetaraan') return 'bop_kesetaraan'
  return 'bos'
}
