// The covering letter, the cover and the team decree: what they list, and the optional parts.
import { describe, expect, it } from 'vitest'
import { timBospUntukCetak } from '../../api/timBosp'
import { konteksContoh } from '../konteks'
import { buatPeriode } from '../periode'
import { barisBadan, dok, teks } from '../uji/dom'
import { dataCover, dataPengantar, isianSuratBawaan, lapCoverSpj, lapPengantarSpj, lapSkTimBosp, penandaHuruf } from './lapSurat'

const t1 = buatPeriode('tahap', 1, 2026)
const bawaan = isianSuratBawaan(konteksContoh, {})

describe('covering letter', () => {
  it('lists one item per other template, the remark on the first only, and the copies', () => {
    expect(bawaan).toEqual({ nomor: '', kepada: 'Kepala DINAS PENDIDIKAN Kabupaten Contoh', cq: '', tempat: 'Contoh', tembusan: 'Arsip' })
    const tiga = dataPengantar(t1, bawaan, ['BOS K7A', 'Format K7', 'SPTJM'], 'BOSP Reguler')
    const body = dok(lapPengantarSpj.render(konteksContoh, tiga))
    const rows = barisBadan(body.querySelector('table.grid')!).map((tr) => [...tr.children].map((td) => teks(td)))
    expect(rows).toEqual([
      ['1', 'BOS K7A Tahap I Tahun 2026', '1 (satu) eksemplar', 'Disampaikan dengan hormat sebagai bahan laporan dan pertanggungjawaban'],
      ['2', 'Format K7 Tahap I Tahun 2026', '1 (satu) eksemplar', ''],
      ['3', 'SPTJM Tahap I Tahun 2026', '1 (satu) eksemplar', ''],
    ])
    expect(teks(body)).toContain('Tembusan: Arsip')
    expect(teks(body)).toContain('Kepala SD Negeri Contoh 1')
    const satu = dataPengantar(t1, { ...bawaan, tembusan: '  \n' }, [], 'BOSP Reguler')
    expect(satu.daftar.map((d) => d.jenis)).toEqual(['Laporan Pertanggungjawaban Penggunaan Dana BOSP Reguler Tahap I Tahun 2026'])
    expect(teks(dok(lapPengantarSpj.render(konteksContoh, satu)))).not.toContain('Tembusan')
  })
})

describe('cover', () => {
  it('prints the period line except for a year, and the logo of the school or else the local government', () => {
    const c1 = teks(dok(lapCoverSpj.render(konteksContoh, dataCover(t1, bawaan))))
    expect(c1).toContain('TAHAP I TAHUN ANGGARAN 2026')
    const th = teks(dok(lapCoverSpj.render(konteksContoh, dataCover(buatPeriode('tahun', 1, 2026), bawaan))))
    expect(th.match(/TAHUN ANGGARAN 2026/g)).toHaveLength(1)
    expect(th).toContain('PENGGUNAAN DANA BOSP REGULER TAHUN ANGGARAN 2026')
    const logo = dok(lapCoverSpj.render({ ...konteksContoh, sekolah: { ...konteksContoh.sekolah, logoPemda: 'data:image/png;base64,AA' } }, dataCover(t1, bawaan)))
    expect(logo.querySelector('img[style*="38mm"]')!.getAttribute('src')).toBe('data:image/png;base64,AA')
  })
})

describe('team decree', () => {
  const tim = timBospUntukCetak({
    tahun: 2026,
    nomorSk: null,
    tanggalSk: null,
    menimbang: 'satu\ndua',
    mengingat: 'undang-undang',
    memperhatikan: null,
    tugas: 'a\nb\nc',
    anggota: Array.from({ length: 5 }, (_, i) => ({ nama: `Anggota ${i + 1}`, nip: i === 0 ? '1980' : null, unsur: null, jabatanTim: 'Anggota' })),
  })
  const body = dok(lapSkTimBosp.render(konteksContoh, tim))

  it('numbers only lists of more than one text and leaves out an empty consideration', () => {
    const t = teks(body)
    expect(t).toContain('Menimbang: a. satu b. dua')
    expect(t).toContain('Mengingat: undang-undang')
    expect(t).not.toContain('Memperhatikan')
    expect(t).toContain(`Nomor: ${'.'.repeat(27)}`)
    expect(t).toContain('KEPUTUSAN KEPALA SD NEGERI CONTOH 1 TENTANG PEMBENTUKAN TIM BOSP SD NEGERI CONTOH 1 TAHUN ANGGARAN 2026.')
    expect(penandaHuruf(25)).toBe('z.')
    expect(penandaHuruf(26)).toBe('27.')
  })

  it('puts the initials of odd members left and even members right', () => {
    const rows = barisBadan(body.querySelector('table.grid')!).map((tr) => [...tr.children].slice(4).map((td) => teks(td)))
    expect(rows).toEqual([['1. ....', ''], ['', '2. ....'], ['3. ....', ''], ['', '4. ....'], ['5. ....', '']])
    expect(teks(barisBadan(body.querySelector('table.grid')!)[0]!.children[1])).toBe('Anggota 1 NIP. 1980')
  })
})
