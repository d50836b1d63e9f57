// The grant documents of a private school on the fixture year: names of the grant and the
// grantor, the refusals of the agreement, the report's figures and the grant statement.
import { describe, expect, it } from 'vitest'
import { konteksContoh, type KonteksCetak } from '../konteks'
import { buatPeriode } from '../periode'
import { hitungRealisasi, ringkasanPendapatanBelanja } from '../realisasi'
import { dok, teks, barisGrid } from '../uji/dom'
import { TAHUN, tahunContoh } from '../uji/tahun'
import { templatTab } from '.'
import { dataLaporanHibah, dataNphd, dataSptjmHibah, lapLaporanHibah, lapNphd, lapSptjmHibah, sebutanKepalaDaerah, sebutanSatdikDana } from './lapHibah'
import { dataSptjm } from './lapPernyataan'

const th = tahunContoh()
const swasta: KonteksCetak = { ...konteksContoh, sekolah: { ...konteksContoh.sekolah, status: 'swasta', nama: 'SD Swasta Contoh' } }
const bos = { nama: 'BOSP Reguler', jenis: 'bos', skema: 'reguler' }
const rp = (n: number) => (n < 0 ? `(${(-n).toLocaleString('id-ID')})` : n.toLocaleString('id-ID'))

describe('grant agreement', () => {
  it.each([
    ['PEMERINTAH KABUPATEN MAJU JAYA', 'Bupati Maju Jaya'],
    ['Pemerintah Kota MAJU JAYA', 'Wali Kota Maju Jaya'],
    ['PEMERINTAH PROVINSI MAJU JAYA', 'Gubernur Maju Jaya'],
    ['PEMERINTAH DAERAH ISTIMEWA', 'Kepala Daerah Daerah Istimewa'],
  ])('%s gives %s', (nama, sebutan) => expect(sebutanKepalaDaerah(nama)).toBe(sebutan))

  it.each([
    ['bos', 'SMP', 'Satdikdas'],
    ['bos', 'SMK', 'Satdikmen'],
    ['bos', 'SLB', 'Satdiksus'],
    ['bop_paud', 'TK', 'Satdik PAUD'],
  ])('a fund of kind %s at an %s is for %s', (jenis, jenjang, sebutan) => expect(sebutanSatdikDana({ nama: 'X', jenis, skema: 'reguler' }, jenjang)).toBe(sebutan))

  it('refuses without an allocation, then without the head of the office, and prints the plan receipts', () => {
    expect(() => dataNphd(swasta, bos, TAHUN, {}, null)).toThrow('Alokasi hibah belum ada.')
    expect(() => dataNphd(swasta, bos, TAHUN, {}, { ...th.rkasPerubahan, penerimaan: [] })).toThrow('Alokasi hibah belum ada.')
    const tanpaKadis = { ...swasta, pemda: { ...swasta.pemda, kepalaDinas: undefined } }
    expect(() => dataNphd(tanpaKadis, bos, TAHUN, { alokasi: 1000 }, null)).toThrow('Kepala Dinas (Pihak Pertama NPHD) belum diisi. Isi di Master Data → Pejabat.')
    const d = dataNphd(swasta, bos, TAHUN, { jumlahPesertaDidik: 120 }, th.rkasPerubahan)
    expect(d.alokasi).toBe(th.rkasPerubahan.penerimaan[0]!.jumlah)
    const body = dok(lapNphd.render(swasta, d))
    const t = teks(body)
    expect(t).toContain('NASKAH PERJANJIAN HIBAH DAERAH (NPHD) DANA BOS')
    expect(t).toContain('hibah Dana BOS Swasta Tahun Anggaran 2026')
    expect(t).toContain(`sebesar ${`Rp ${rp(d.alokasi)}`}`)
    expect(t).toContain('atas nama Bupati Contoh sebagai pemberi hibah')
    expect(t).toContain(`Nomor: ${'.'.repeat(30)}`)
    expect(t).not.toMatch(/Contoh, \d+ /)
    expect(barisGrid(body)[0]).toEqual(['1', 'SD Swasta Contoh', '120', '20299999', 'Swasta', 'Kabupaten Contoh', 'Sukamulya', 'Jl. Pendidikan No. 1, Sukamekar', rp(d.alokasi)])
  })
})

describe('grant report', () => {
  it('reports receipts and each spending group of the year against the plan', () => {
    const p = buatPeriode('tahun', 1, TAHUN)
    const r = ringkasanPendapatanBelanja(hitungRealisasi(th.rkasPerubahan, th.reguler.buku, p))
    const d = dataLaporanHibah(r, { ...bos, skema: 'kinerja' })
    expect(d.jenis).toBe('BOS Kinerja')
    const rows = barisGrid(dok(lapLaporanHibah.render(swasta, d)))
    expect(rows.filter((x) => x[2] !== '').map((x) => x[1])).toContain('BOS Kinerja')
    expect(rows.find((x) => x[1] === 'BOS Reguler')!.slice(2)).toEqual(['', '', ''])
    const aktif = th.reguler.buku.baris.filter((b) => !b.dibatalkanPada)
    const terima = aktif.filter((b) => b.jenis === 'penerimaan_dana' || b.jenis === 'bunga').reduce((s, b) => s + b.nominal, 0)
    const belanja = aktif.filter((b) => b.jenis === 'belanja').reduce((s, b) => s + b.nominal, 0)
    const A = th.rkasPerubahan.item.reduce((s, i) => s + i.jumlah, 0)
    expect(rows.find((x) => x[1] === 'e. Belanja BOS Kinerja')!.slice(2)).toEqual([rp(A), rp(belanja), rp(A - belanja)])
    expect(rows.filter((x) => x[1] === 'Jumlah')[0]!.slice(2, 4)).toEqual([rp(th.rkasPerubahan.penerimaan[0]!.jumlah), rp(terima)])
    const lain = dataLaporanHibah(r, { nama: 'BOSP Afirmasi', jenis: 'bos', skema: 'afirmasi' })
    const rows2 = barisGrid(dok(lapLaporanHibah.render(swasta, lain)))
    expect(rows2.some((x) => x[1] === 'BOS Reguler')).toBe(false)
    expect(rows2.some((x) => x[1] === 'Belanja BOSP Afirmasi')).toBe(true)
  })
})

describe('grant statement and who is offered what', () => {
  it('prints the agreement number in place of the DPA and the period in brackets', () => {
    const p = buatPeriode('semester', 1, TAHUN)
    const s = dataSptjm(th.reguler.buku, p, th.reguler).data
    const t = teks(dok(lapSptjmHibah.render(swasta, dataSptjmHibah(s, { nomor: '  045/NPHD ' }))))
    expect(t).toContain('Surat Pernyataan Tanggung Jawab Mutlak Hibah')
    expect(t).toContain('Nomor/tanggal: 045/NPHD')
    expect(t).toContain('tahun anggaran 2026 (Semester I Tahun 2026) dengan rincian')
    expect(t).toContain('(A + B − C)')
    expect(t).not.toContain('DPA-SKPD')
  })

  it('names a whole year once', () => {
    const p = buatPeriode('tahun', 1, TAHUN)
    const t = teks(dok(lapSptjmHibah.render(swasta, dataSptjmHibah(dataSptjm(th.reguler.buku, p, th.reguler).data, {}))))
    expect(t).toContain('tahun anggaran 2026 dengan rincian')
    expect(t).not.toContain('(Tahun Anggaran 2026)')
  })

  it('offers the grant documents to a private school only', () => {
    const tabs = ['bulanan', 'tahap-triwulan', 'semester', 'tahunan'] as const
    const ids = (k: KonteksCetak) => new Set(tabs.flatMap((t) => templatTab(k, t).map((x) => x.id)))
    for (const id of ['lap.nphd', 'lap.laporan-hibah', 'lap.sptjm-hibah']) {
      expect(ids(swasta).has(id), id).toBe(true)
      expect(ids(konteksContoh).has(id), id).toBe(false)
    }
  })
})
