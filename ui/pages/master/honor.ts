// Honour groups of the employees tab. Employees of one group print in one receipt list
// titled DAFTAR TERIMA + the group; the select offers the built-in groups and every group
// already used, and "Lainnya…" for a new one.

export const KELOMPOK_HONOR_BAWAAN: readonly string[] = ['Honor P3K PW', 'Honor P3K Tehnis', 'Honor Guru Non ASN']
export const LAINNYA = '__lainnya__'

/** Built-in groups, then the other groups of the listed employees in list order, each once. */
export function daftarKelompokHonor(pegawai: readonly { kelompokHonor: string | null }[]): string[] {
  const hasil = [...KELOMPOK_HONOR_BAWAAN]
  for (const p of pegawai) {
    const k = (p.kelompokHonor ?? '').trim()
    if (k !== '' && !hasil.includes(k)) hasil.push(k)
  }
  return hasil
}

/** How the select opens for a stored group: a listed one (or none) is selected, any other is typed. */
export function pilihanAwal(tersimpan: string | null, daftar: readonly string[]): { pilihan: string; lainnya: string } {
  const k = (tersimpan ?? '').trim()
  if (k === '' || daftar.includes(k)) return { pilihan: k, lainnya: '' }
  return { pilihan: LAINNYA, lainnya: k }
}

/** The group that is saved: a typed name becomes the listed group it equals regardless of case. */
export function kelompokEfektif(pilihan: string, lainnya: string, daftar: readonly string[]): string {
  if (pilihan !== LAINNYA) return pilihan
  const k = lainnya.trim()
  return daftar.find((d) => d.toLocaleLowerCase('id-ID') === k.toLocaleLowerCase('id-ID')) ?? k
}
