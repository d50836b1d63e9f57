// Client of the BOSP-team decree commands, with the decree's default texts and members
// and the converter to the form the printed decree uses.
import { invoke } from './jembatan'
import { pejabatBerlaku, type Pejabat, type PeranPejabat } from './pejabat'

export interface AnggotaTim {
  nama: string
  nip: string | null
  unsur: string | null
  jabatanTim: string
}

export interface TimBosp {
  tahun: number
  nomorSk: string | null
  tanggalSk: string | null
  menimbang: string
  mengingat: string
  memperhatikan: string | null
  tugas: string
  anggota: AnggotaTim[]
}

export interface TeksBawaanTim {
  readonly menimbang: string
  readonly mengingat: string
  readonly memperhatikan: string
  readonly tugas: string
}

/** The four decree texts for a school and a year; one item a line, unnumbered. */
export function teksBawaanTimBosp(namaSekolah: string, tahun: number): TeksBawaanTim {
  const s = namaSekolah
  return {
    menimbang: [
      `bahwa dalam rangka tertib administrasi, transparansi, dan akuntabilitas pengelolaan Dana Bantuan Operasional Satuan Pendidikan (BOSP) di ${s} Tahun Anggaran ${tahun}, perlu dibentuk Tim BOSP Satuan Pendidikan;`,
      `bahwa berdasarkan pertimbangan sebagaimana dimaksud dalam huruf a, perlu menetapkan Keputusan Kepala ${s} tentang Pembentukan Tim BOSP ${s} Tahun Anggaran ${tahun};`,
    ].join('\n'),
    mengingat: [
      'Undang-Undang Nomor 20 Tahun 2003 tentang Sistem Pendidikan Nasional;',
      'Undang-Undang Nomor 23 Tahun 2014 tentang Pemerintahan Daerah sebagaimana telah beberapa kali diubah;',
      'Peraturan Menteri Dalam Negeri Nomor 3 Tahun 2023 tentang Pengelolaan Dana Bantuan Operasional Satuan Pendidikan pada Pemerintah Daerah;',
      'Peraturan Menteri Pendidikan Dasar dan Menengah Nomor 8 Tahun 2026 tentang Petunjuk Teknis Pengelolaan Dana Bantuan Operasional Satuan Pendidikan.',
    ].join('\n'),
    memperhatikan: 'Hasil rapat kepala sekolah, dewan guru, dan komite sekolah.',
    tugas: [
      'mengisi dan memutakhirkan data satuan pendidikan secara lengkap dan valid ke dalam Aplikasi Dapodik sesuai dengan kondisi riil di satuan pendidikan;',
      'melakukan verifikasi dan validasi isian data satuan pendidikan yang masuk dalam Aplikasi Dapodik;',
      'menyusun rencana kegiatan dan anggaran satuan pendidikan;',
      'melakukan konfirmasi Dana BOSP yang sudah diterima melalui aplikasi yang disediakan oleh Kementerian;',
      'melakukan penatausahaan Dana BOSP;',
      'menggunakan Dana BOSP sesuai rencana kegiatan dan anggaran satuan pendidikan;',
      'melaksanakan pengadaan barang/jasa dalam penggunaan Dana BOSP;',
      'menyampaikan laporan realisasi penggunaan Dana BOSP; dan',
      'memberikan pelayanan dan penanganan pengaduan masyarakat terhadap pengelolaan Dana BOSP.',
    ].join('\n'),
  }
}

/** A member row of the form: every field a text. */
export interface BarisAnggota {
  nama: string
  nip: string
  unsur: string
  jabatanTim: string
}

export function barisAnggotaKosong(): BarisAnggota {
  return { nama: '', nip: '', unsur: '', jabatanTim: 'Anggota' }
}

const ANGGOTA_DARI_PEJABAT: readonly (readonly [PeranPejabat, string, string])[] = [
  ['kepala_sekolah', 'Kepala Sekolah', 'Penanggung Jawab'],
  ['bendahara', 'Pendidik', 'Bendahara'],
  ['ketua_komite', 'Komite Sekolah', 'Anggota'],
]

/**
 * The officials in office on the decree's date (31 December of the year while it has none)
 * as members; one empty row when none is.
 */
export function anggotaBawaan(pejabat: readonly Pejabat[], tahun: number, tanggalSk?: string | null): BarisAnggota[] {
  const pada = tanggalSk || `${tahun}-12-31`
  const hasil: BarisAnggota[] = []
  for (const [peran, unsur, jabatanTim] of ANGGOTA_DARI_PEJABAT) {
    const p = pejabatBerlaku(pejabat, peran, pada)
    if (p) hasil.push({ nama: p.nama, nip: p.nip ?? '', unsur, jabatanTim })
  }
  return hasil.length > 0 ? hasil : [barisAnggotaKosong()]
}

export interface TimBospCetak {
  readonly tahun: number
  readonly nomor?: string
  readonly tanggal?: string
  readonly menimbang: readonly string[]
  readonly mengingat: readonly string[]
  readonly memperhatikan: readonly string[]
  readonly tugas: readonly string[]
  readonly anggota: readonly { nama: string; nip?: string; unsur?: string; jabatanTim: string }[]
}

function butir(teks: string | null | undefined): string[] {
  if (!teks) return []
  return teks
    .split('\n')
    .map((b) => b.trim())
    .filter((b) => b !== '')
}

/** The stored decree as the printed decree reads it; the template numbers the items. */
export function timBospUntukCetak(tim: TimBosp): TimBospCetak {
  return {
    tahun: tim.tahun,
    ...(tim.nomorSk ? { nomor: tim.nomorSk } : {}),
    ...(tim.tanggalSk ? { tanggal: tim.tanggalSk } : {}),
    menimbang: butir(tim.menimbang),
    mengingat: butir(tim.mengingat),
    memperhatikan: butir(tim.memperhatikan),
    tugas: butir(tim.tugas),
    anggota: tim.anggota.map((a) => ({
      nama: a.nama,
      ...(a.nip !== null ? { nip: a.nip } : {}),
      ...(a.unsur !== null ? { unsur: a.unsur } : {}),
      jabatanTim: a.jabatanTim,
    })),
  }
}

export function ambilTimBosp(tahun: number): Promise<TimBosp | null> {
  return invoke<TimBosp | null>('ambil_tim_bosp', { tahun })
}

export function simpanTimBosp(data: TimBosp): Promise<null> {
  return invoke<null>('simpan_tim_bosp', { data })
}
