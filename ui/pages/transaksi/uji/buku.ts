// Book rows for the Transaksi page tests: a plain manual cash spending row without a
// receipt number unless told otherwise.
import type { BarisBuku, BukuKas } from '../../../api/transaksi'
import { barisBuku as barisCetak } from '../../../print/uji/buku'

export function barisBuku(isi: Partial<BarisBuku> & Pick<BarisBuku, 'id'>): BarisBuku {
  return barisCetak({ tanggal: '2026-03-02', jenis: 'belanja', kas: 'tunai', nominal: 100_000, noBukti: null, uraian: `Baris ${isi.id}`, ...isi })
}

export const bukuDari = (baris: BarisBuku[]): BukuKas => ({ saldoAwalTunai: 0, saldoAwalBank: 0, baris, saldoAkhirTunai: 0, saldoAkhirBank: 0 })
