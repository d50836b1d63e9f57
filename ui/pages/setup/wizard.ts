// The first-run wizard's logic, apart from its page: the answers, the proposals derived
// from the school form and region, the checks of each step and the one record that
// `simpan_setup_awal` receives. Proposals never overwrite what the user typed: a field
// follows a proposal only while it is empty or still holds the last proposal made for it.
import type { SetupAwal } from '../../api/sekolah'
import type { PeranPejabat } from '../../api/pejabat'
import {
  jabatanKepalaUntuk,
  KELOMPOK_SATUAN,
  kelompokDari,
  KODE_PROVINSI_DKI,
  kotaTtdUntuk,
  namaPemdaUntuk,
  sumberDanaBawaan,
  tingkatPemdaUntuk,
} from '../../data/satuan'
import { bersihkanNomor, kosong, periksaNip } from '../master/periksa'
import { periksaAlamat, periksaIdentitas } from '../master/profil'

export const JUDUL_LANGKAH = ['Satuan Pendidikan', 'Alamat', 'Pemerintah Daerah', 'Pejabat', 'Pengaturan'] as const

export type PeranSetup = Extract<PeranPejabat, 'kepala_sekolah' | 'bendahara' | 'pengurus_barang' | 'ketua_komite'>
export const PERAN_SETUP: readonly PeranSetup[] = ['kepala_sekolah', 'bendahara', 'pengurus_barang', 'ketua_komite']
export const PERAN_OPSIONAL: readonly PeranSetup[] = ['pengurus_barang', 'ketua_komite']
export const JUDUL_PERAN_SETUP: Readonly<Record<PeranSetup, string>> = {
  kepala_sekolah: 'Pimpinan satuan pendidikan',
  bendahara: 'Bendahara',
  pengurus_barang: 'Pengurus barang',
  ketua_komite: 'Ketua komite',
}

export interface JawabanSetup {
  sekolah: {
    npsn: string
    nama: string
    bentuk: string
    status: string
    kodeProvinsi: string
    kodeKabkota: string
    kodeKecamatan: string
    desa: string
    alamat: string
    kodePos: string
    telepon: string
    email: string
  }
  pemda: { tingkat: string; namaPemda: string; namaDinas: string; kotaTtd: string }
  pejabat: Record<PeranSetup, { nama: string; nip: string; jabatan: string }>
  pengaturan: { tahunAktif: number; kertas: string; tempatTtd: string; sumberDana: string; berlakuMulai: string }
}

export interface NamaWilayahSetup {
  provinsi: string
  kabkota: string
  kecamatan: string
}

export type KunciUsulan = 'tingkat' | 'namaPemda' | 'kotaTtd' | 'jabatanKepala' | 'sumberDana' | 'tempatTtd'
export type MemoriUsulan = Partial<Record<KunciUsulan, string>>

export function awalTahun(tahun: number): string {
  return `${tahun}-01-01`
}

export function jawabanAwal(tahunIni: number): JawabanSetup {
  return {
    sekolah: {
      npsn: '', nama: '', bentuk: '', status: '', kodeProvinsi: '', kodeKabkota: '', kodeKecamatan: '',
      desa: '', alamat: '', kodePos: '', telepon: '', email: '',
    },
    pemda: { tingkat: '', namaPemda: '', namaDinas: '', kotaTtd: '' },
    pejabat: {
      kepala_sekolah: { nama: '', nip: '', jabatan: '' },
      bendahara: { nama: '', nip: '', jabatan: 'Bendahara BOSP' },
      pengurus_barang: { nama: '', nip: '', jabatan: 'Pengurus Barang' },
      ketua_komite: { nama: '', nip: '', jabatan: 'Ketua Komite' },
    },
    pengaturan: { tahunAktif: tahunIni, kertas: '', tempatTtd: '', sumberDana: '', berlakuMulai: awalTahun(tahunIni) },
  }
}

/** The value a field takes for a proposal; the proposal is remembered under its key either way. */
export function usulkan(memori: MemoriUsulan, kunci: KunciUsulan, sekarang: string, usulan: string): string {
  const terakhir = memori[kunci]
  memori[kunci] = usulan
  return kosong(sekarang) || sekarang === terakhir ? usulan : sekarang
}

/** The local government's name proposed for a level (after the level changed). */
export function usulkanNamaPemda(j: JawabanSetup, memori: MemoriUsulan, nama: NamaWilayahSetup) {
  if (!j.pemda.tingkat) return
  j.pemda.namaPemda = usulkan(memori, 'namaPemda', j.pemda.namaPemda, namaPemdaUntuk(j.pemda.tingkat, nama.provinsi, nama.kabkota))
}

/** Everything that follows from the school form and region, applied on leaving step 2. */
export function terapkanUsulan(j: JawabanSetup, memori: MemoriUsulan, nama: NamaWilayahSetup) {
  const bentuk = j.sekolah.bentuk
  if (!bentuk) return
  const dihitung = tingkatPemdaUntuk(bentuk, j.sekolah.kodeProvinsi, nama.kabkota)
  j.pemda.tingkat = usulkan(memori, 'tingkat', j.pemda.tingkat, dihitung)
  const tingkat = j.pemda.tingkat || dihitung
  j.pemda.namaPemda = usulkan(memori, 'namaPemda', j.pemda.namaPemda, namaPemdaUntuk(tingkat, nama.provinsi, nama.kabkota))
  j.pemda.kotaTtd = usulkan(memori, 'kotaTtd', j.pemda.kotaTtd, kotaTtdUntuk(tingkat, nama.provinsi, nama.kabkota))
  const kepala = j.pejabat.kepala_sekolah
  kepala.jabatan = usulkan(memori, 'jabatanKepala', kepala.jabatan, jabatanKepalaUntuk(bentuk))
  j.pengaturan.sumberDana = usulkan(memori, 'sumberDana', j.pengaturan.sumberDana, sumberDanaBawaan(bentuk))
  j.pengaturan.tempatTtd = usulkan(memori, 'tempatTtd', j.pengaturan.tempatTtd, nama.kecamatan)
}

/** Step 3's line on who runs the school's fund. */
export function infoPemda(bentuk: string, kodeProvinsi: string): string {
  if (!bentuk) return ''
  const kelompok = KELOMPOK_SATUAN[kelompokDari(bentuk)]
  const pengelola =
    kodeProvinsi === KODE_PROVINSI_DKI
      ? 'Pemerintah Provinsi (DKI Jakarta tidak memiliki pemda kabupaten/kota otonom)'
      : kelompok.pemda === 'provinsi'
        ? 'Pemerintah Provinsi'
        : 'Pemerintah Kabupaten/Kota'
  return `Dana ${kelompok.dana} untuk ${bentuk} dikelola oleh ${pengelola} (Permendagri 3/2023 Pasal 2). Isian di bawah adalah saran dan boleh diubah.`
}

function wajib(s: Record<string, string>, kunci: string, nilai: string, label: string) {
  if (kosong(nilai)) s[kunci] = `${label} wajib diisi`
}

/** The messages of one step (0-based), keyed by field; empty when the step passes. */
export function periksaLangkah(langkah: number, j: JawabanSetup): Record<string, string> {
  const s: Record<string, string> = {}
  const sk = j.sekolah
  switch (langkah) {
    case 0:
      Object.assign(s, periksaIdentitas(sk, 'setup'))
      break
    case 1:
      Object.assign(s, periksaAlamat(sk, { provinsi: sk.kodeProvinsi, kabkota: sk.kodeKabkota, kecamatan: sk.kodeKecamatan }))
      break
    case 2:
      if (!j.pemda.tingkat) s['tingkat'] = 'Pilih tingkat pemerintah daerah'
      wajib(s, 'namaPemda', j.pemda.namaPemda, 'Nama pemerintah daerah')
      wajib(s, 'namaDinas', j.pemda.namaDinas, 'Nama dinas')
      wajib(s, 'kotaTtd', j.pemda.kotaTtd, 'Kota tanda tangan')
      break
    case 3:
      for (const peran of PERAN_SETUP) {
        const p = j.pejabat[peran]
        if (PERAN_OPSIONAL.includes(peran) && kosong(p.nama)) continue
        wajib(s, `${peran}.nama`, p.nama, 'Nama')
        wajib(s, `${peran}.jabatan`, p.jabatan, 'Jabatan')
        const nip = periksaNip(p.nip)
        if (nip) s[`${peran}.nip`] = nip
      }
      if (!j.pengaturan.berlakuMulai) s['berlakuMulai'] = 'Tanggal wajib diisi'
      break
    case 4:
      if (!j.pengaturan.kertas) s['kertas'] = 'Pilih ukuran kertas'
      wajib(s, 'tempatTtd', j.pengaturan.tempatTtd, 'Tempat tanda tangan')
      wajib(s, 'sumberDana', j.pengaturan.sumberDana, 'Sumber dana')
      break
  }
  return s
}

function opsional(teks: string): string | undefined {
  const t = teks.trim()
  return t === '' ? undefined : t
}

// Numbers are stored as digits only, whatever printed form they were typed in.
const nomorOpsional = (teks: string) => opsional(bersihkanNomor(teks))

/** The first-run record; null while a choice the checks require is missing. */
export function bangunSetupAwal(j: JawabanSetup, nama: NamaWilayahSetup): SetupAwal | null {
  const sk = j.sekolah
  const { tingkat } = j.pemda
  const { kertas } = j.pengaturan
  if (!sk.bentuk || !sk.status || !tingkat || !kertas) return null
  const isiOpsional = (o: Record<string, string | undefined>) =>
    Object.fromEntries(Object.entries(o).filter(([, v]) => v !== undefined)) as Record<string, string>
  return {
    sekolah: {
      npsn: bersihkanNomor(sk.npsn),
      nama: sk.nama,
      bentuk: sk.bentuk,
      status: sk.status,
      alamat: sk.alamat,
      ...isiOpsional({ desa: opsional(sk.desa), kodePos: nomorOpsional(sk.kodePos), telepon: opsional(sk.telepon), email: opsional(sk.email) }),
      kodeKecamatan: sk.kodeKecamatan,
      kecamatan: nama.kecamatan,
      kodeKabkota: sk.kodeKabkota,
      kabupaten: nama.kabkota,
      kodeProvinsi: sk.kodeProvinsi,
      provinsi: nama.provinsi,
    },
    pemda: {
      tingkat,
      kodeWilayah: tingkat === 'provinsi' ? sk.kodeProvinsi : sk.kodeKabkota,
      namaPemda: j.pemda.namaPemda,
      namaDinas: j.pemda.namaDinas,
      kotaTtd: j.pemda.kotaTtd,
    },
    pejabat: PERAN_SETUP.filter((peran) => !kosong(j.pejabat[peran].nama)).map((peran) => {
      const p = j.pejabat[peran]
      const nip = nomorOpsional(p.nip)
      return {
        peran,
        nama: p.nama,
        ...(nip !== undefined ? { nip } : {}),
        jabatan: p.jabatan,
        berlakuMulai: j.pengaturan.berlakuMulai,
      }
    }),
    pengaturan: {
      tahunAktif: j.pengaturan.tahunAktif,
      kertas,
      tempatTtd: j.pengaturan.tempatTtd,
      sumberDana: j.pengaturan.sumberDana,
    },
  }
}

/** After a restore the whole window starts again, so data and setup status are read afresh. */
export function muatUlangSetelahPulih(jeda = 800) {
  setTimeout(() => {
    window.location.hash = '#/'
    window.location.reload()
  }, jeda)
}
