// One table (tests/data/pola-nomor.json) runs here and against the back end's pattern
// filler, so the dialog's preview cannot drift from the number a save stores.
import { describe, expect, it } from 'vitest'
import tabel from '../../tests/data/pola-nomor.json'
import { isiPolaNomor } from './polaNomor'

describe('isiPolaNomor', () => {
  it.each(tabel.kasus.map((k) => [k.pola, k] as const))('fills %s as the back end does', (_, k) => {
    expect(isiPolaNomor(k.pola, { urut: k.n, tahun: k.tahun, bulan: k.bulan, kode: k.kode, npsn: k.npsn })).toBe(k.hasil)
  })
})
