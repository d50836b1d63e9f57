// The print context that every template receives. Optional members are absent, never
// null, so templates test them with a plain `if`.

/** An official as documents print them: no id, role or start date. */
export interface PejabatCetak {
  readonly jabatan: string
  readonly nama: string
  readonly nip?: string
}

export interface SekolahCetak {
  readonly npsn: string
  readonly nama: string
  readonly status: string
  readonly jenjang: string
  readonly alamat: string
  readonly desa?: string
  readonly kecamatan: string
  readonly kabupaten: string
  readonly provinsi: string
  readonly kodePos?: string
  readonly telepon?: string
  readonly email?: string
  readonly logoSekolah?: string
  readonly logoPemda?: string
  readonly bank?: string
  readonly noRekening?: string
  readonly kodeSurat?: string
}

export interface PemdaCetak {
  readonly namaPemda: string
  readonly namaDinas: string
  readonly alamatDinas?: string
  readonly namaBud?: string
  readonly alamatBud?: string
  readonly kotaTtd: string
  readonly kepalaDinas?: PejabatCetak
  readonly ppkSkpd?: PejabatCetak
  readonly bendaharaSkpd?: PejabatCetak
  readonly kuasaBud?: PejabatCetak
}

export interface PengaturanCetak {
  readonly kertas: string
  readonly tempatTtd: string
  readonly sumberDana?: string
  readonly kopKorwil?: string
  readonly watermark?: string
  readonly fontPt?: number
}

export interface KonteksCetak {
  readonly sekolah: SekolahCetak
  readonly pemda: PemdaCetak
  readonly kepalaSekolah: PejabatCetak
  readonly bendahara: PejabatCetak
  readonly pengurusBarang?: PejabatCetak
  readonly ketuaKomite?: PejabatCetak
  readonly pengaturan: PengaturanCetak
}
