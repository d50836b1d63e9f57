// The print context every template receives: the school, its local government, the
// officials in office on the document's date and the print settings. Optional texts are
// absent, never null. The sample context stands in when the real one cannot be built; its
// school and people are made up.

/** An official as the documents name them. */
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

export const konteksContoh: KonteksCetak = {
  sekolah: {
    npsn: '20299999',
    nama: 'SD Negeri Contoh 1',
    status: 'negeri',
    jenjang: 'SD',
    alamat: 'Jl. Pendidikan No. 1',
    desa: 'Sukamekar',
    kecamatan: 'Sukamulya',
    kabupaten: 'Kabupaten Contoh',
    provinsi: 'Jawa Barat',
    kodePos: '40999',
    telepon: '(022) 555-0101',
    email: 'sdn.contoh1@example.sch.id',
    bank: 'Bank Daerah Contoh',
    noRekening: '0012345678901',
    kodeSurat: '421.2',
  },
  pemda: {
    namaPemda: 'PEMERINTAH KABUPATEN CONTOH',
    namaDinas: 'DINAS PENDIDIKAN',
    alamatDinas: 'Jl. Pemuda No. 2 Kabupaten Contoh',
    namaBud: 'Badan Keuangan Daerah Kabupaten Contoh',
    alamatBud: 'Jl. Pemuda No. 4 Kabupaten Contoh',
    kotaTtd: 'Contoh',
    kepalaDinas: { jabatan: 'Kepala Dinas Pendidikan', nama: 'Dr. Ahmad Contoh, M.Pd.', nip: '197001011995031001' },
    ppkSkpd: { jabatan: 'PPK SKPD', nama: 'Siti Contoh, S.E.', nip: '197502022000032002' },
    bendaharaSkpd: { jabatan: 'Bendahara SKPD', nama: 'Budi Contoh, S.Ak.', nip: '198003032005011003' },
    kuasaBud: { jabatan: 'Kuasa BUD', nama: 'Dewi Contoh, S.E., M.M.', nip: '197804042003122004' },
  },
  kepalaSekolah: { jabatan: 'Kepala Sekolah', nama: 'Rina Contoh, S.Pd.', nip: '197505052000032005' },
  bendahara: { jabatan: 'Bendahara BOSP', nama: 'Agus Contoh, S.Pd.', nip: '198506062010011006' },
  pengurusBarang: { jabatan: 'Pengurus Barang', nama: 'Wati Contoh', nip: '199007072019032007' },
  ketuaKomite: { jabatan: 'Ketua Komite Sekolah', nama: 'Hendra Contoh' },
  pengaturan: {
    kertas: 'F4',
    tempatTtd: 'Sukamulya',
    sumberDana: 'BOSP Reguler',
    kopKorwil: 'KOORDINATOR WILAYAH PENDIDIKAN KECAMATAN SUKAMULYA',
    fontPt: 11,
  },
}
