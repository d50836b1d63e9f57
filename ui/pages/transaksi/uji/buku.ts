// Book rows for the Transaksi page tests: a plain manual spending row unless told otherwise.
import type { BarisBuku, BukuKas } from '../../../api/transaksi'

export function barisBuku(isi: Partial<BarisBuku> & Pick<BarisBuku, 'id'>): BarisBuku {
  return {
    tanggal: '2026-03-02',
    jenis: 'belanja',
    kas: 'tunai',
    nominal: 100_000,
    noBukti: null,
    uraian: `Baris ${isi.id}`,
    kodeKegiatan: null,
    namaKegiatan: null,
    kodeRekening: null,
    namaRekening: null,
    jenisPajak: null,
    asal: 'manual',
    dibatalkanPada: null,
    alasanBatal: null,
    adaSpj: false,
    indukId: null,
    barisArkas: [],
    ubahTunai: 0,
    ubahBank: 0,
    saldoTunai: 0,
    saldoBank: 0,
    ...isi,
  }
}

export const bukuDari = (baris: BarisBuku[]): BukuKas => ({ saldoAwalTunai: 0, saldoAwalBank: 0, baris, saldoAkhirTunai: 0, saldoAkhirBank: 0 })
