// The statements, recognition forms and reconciliation minutes on the fixture year: the
// amounts against the rows, the closing against the book, the notes, and state-school only.
import { describe, expect, it } from 'vitest'
import type { BarisBuku, BukuKas } from '../../api/transaksi'
import { konteksContoh, type KonteksCetak } from '../konteks'
import { buatPeriode } from '../periode'
import { barisBuku, potongBuku, susunBuku } from '../uji/buku'
import { barisBadan, dok, teks } from '../uji/dom'
import { TAHUN, tahunContoh } from '../uji/tahun'
import { templatTab } from '.'
import { dataSp2b, dataSp2t, dataSpb, dataSptjm, type DataSPTJM, lapLampiranSp2b, lapSp2b, lapSp2t, lapSpb, lapSptjm } from './lapPernyataan'
import { dataSptjmHibah, lapSptjmHibah } from './lapHibah'
import { dataRekonsiliasi, lapBaRekonsiliasi, lapLampiranBaRekonsiliasi } from './lapRekonsiliasi'

const th = tahunContoh()
const rp = (n: number) => n.toLocaleString('id-ID')
const aktif = (b: BukuKas) => b.baris.filter((r) => !r.dibatalkanPada)
const sum = (rows: readonly BarisBuku[]) => rows.reduce((s, r) => s + r.nominal, 0)
const jenis = (b: BukuKas, j: string) => sum(aktif(b).filter((r) => r.jenis === j))
const belanja = (b: BukuKas, f: (k: string) => boolean) => sum(aktif(b).filter((r) => r.jenis === 'belanja' && f(r.kodeRekening!)))
const pegawai = (k: string) => k.startsWith('5.1.01')
const modal = (k: string) => k.startsWith('5.2')
const barjas = (k: string) => !pegawai(k) && !modal(k)
const periodeBuku = (p: { mulai: string; selesai: string }, b = th.reguler.buku) => potongBuku(b, p.mulai, p.selesai)

describe('SPTJM', () => {
  it.each([
    ['January', buatPeriode('bulan', 1, TAHUN), [60_000_000, 0], 'pada bulan Januari tahun anggaran 2026'],
    ['July', buatPeriode('bulan', 7, TAHUN), [0, 60_000_000], 'pada bulan Juli tahun anggaran 2026'],
    ['the second quarter', buatPeriode('triwulan', 2, TAHUN), [0, 0], 'pada triwulan II tahun anggaran 2026'],
    ['the year', buatPeriode('tahun', 1, TAHUN), [60_000_000, 60_000_000], 'pada tahun anggaran 2026'],
  ] as const)('of %s lists the stages, interest and the groups from the rows', (_, p, tahap, frasa) => {
    const buku = periodeBuku(p)
    const { data } = dataSptjm(buku, p, th.reguler, ' 900/1/2026 ')
    expect(data.penerimaan.slice(0, 2)).toEqual([{ uraian: 'Tahap I', nilai: tahap[0] }, { uraian: 'Tahap II', nilai: tahap[1] }])
    expect(data.penerimaan[2]).toEqual({ uraian: 'Bunga Bank/Jasa Giro', nilai: jenis(buku, 'bunga') })
    const body = dok(lapSptjm.render(konteksContoh, data))
    const t = teks(body)
    expect(t).toContain(frasa)
    expect(t).toContain('Nomor: 900/1/2026')
    expect(t).toContain(`Jenis Belanja Pegawai Rp ${rp(belanja(buku, pegawai))}`)
    expect(t).toContain(`Jenis Belanja Barang dan Jasa Rp ${rp(belanja(buku, barjas))}`)
    expect(t).toContain(`Jenis Belanja Modal Rp ${rp(belanja(buku, modal))}`)
    expect(t).toContain(`Sisa Kas Tunai Rp ${rp(buku.saldoAkhirTunai)}`)
    expect(t).toContain(`Sisa di Bank Rp ${rp(buku.saldoAkhirBank)}`)
    expect(t).toContain('Kepala Satdik SD Negeri Contoh 1')
  })

  it.each([
    ['the statement', (d: DataSPTJM) => lapSptjm.render(konteksContoh, d)],
    ['the grant statement', (d: DataSPTJM) => lapSptjmHibah.render(konteksContoh, dataSptjmHibah(d, { nomor: '045/NPHD' }))],
  ] as const)('%s keeps its evidence under the letter of the spending part of its own table', (_, render) => {
    const p = buatPeriode('semester', 2, TAHUN)
    const body = dok(render(dataSptjm(periodeBuku(p), p, th.reguler).data))
    const huruf = [...body.querySelectorAll('tr')].find((tr) => teks(tr.children[1] ?? null).startsWith('Pengeluaran'))
    const letter = teks(huruf?.children[0] ?? null)
    expect(letter).toMatch(/^[A-Z]\.$/)
    expect(teks(body)).toContain(`Bukti-bukti atas belanja tersebut pada huruf ${letter.slice(0, 1)} disimpan`)
  })

  it('adds no interest line for 0, one for 1, and notes a closing that differs from the book', () => {
    const p = buatPeriode('bulan', 2, TAHUN)
    const tanpa = susunBuku(0, 100, [])
    expect(dataSptjm(tanpa, p, th.reguler).data.penerimaan).toHaveLength(2)
    const satu = susunBuku(0, 100, [barisBuku({ tanggal: '2026-02-28', jenis: 'bunga', nominal: 1, kas: 'bank' })])
    expect(dataSptjm(satu, p, th.reguler).data.penerimaan.at(-1)).toEqual({ uraian: 'Bunga Bank/Jasa Giro', nilai: 1 })
    const nov = buatPeriode('bulan', 11, TAHUN)
    const { catatan } = dataSptjm(periodeBuku(nov), nov, th.reguler)
    expect(catatan[0]).toMatch(/^SPTJM: saldo awal \+ penerimaan − pengeluaran = Rp .*, sedangkan sisa kas nyata Rp .* Sisa ditulis sesuai kas nyata\.$/)
  })
})

describe('SP2B, SPB, SP2T', () => {
  const p = buatPeriode('triwulan', 1, TAHUN)
  const buku = periodeBuku(p)

  it('SP2B requests the period movements with its receipt and spending lines', () => {
    const d = dataSp2b(buku, p, th.reguler, '4.2.01.01.01.')
    const t = teks(dok(lapSp2b.render(konteksContoh, d)))
    expect(t).toContain('SURAT PERMINTAAN PENGESAHAN BELANJA (SP2B)')
    expect(t).toContain('Untuk Triwulan I Tahun Anggaran 2026')
    const terima = jenis(buku, 'penerimaan_dana') + jenis(buku, 'bunga')
    expect(t).toContain(`4.2.01.01.01. Dana BOSP Reguler Rp ${rp(terima)}`)
    expect(t).toContain(`5.1.01 Belanja Pegawai Rp ${rp(belanja(buku, pegawai))}`)
    expect(t).toContain(`Jumlah Penerimaan Rp ${rp(terima)} Jumlah Belanja Rp ${rp(belanja(buku, () => true))}`)
    expect(t).toContain(`4. Saldo Akhir Rp ${rp(buku.saldoAkhirTunai + buku.saldoAkhirBank)}`)
    expect(t).toContain('NIP. 197001011995031001')
    const maret = buatPeriode('bulan', 3, TAHUN)
    expect(teks(dok(lapSp2b.render(konteksContoh, dataSp2b(periodeBuku(maret), maret, th.reguler))))).toContain('Untuk Bulan Maret Tahun Anggaran 2026')
    // Nothing at all: still one empty row, no group lines.
    const kosong = dataSp2b(susunBuku(0, 0, []), p, th.reguler)
    expect(kosong.rincianBelanja).toEqual([])
    const lampiran = dok(lapLampiranSp2b.render(konteksContoh, d))
    expect(barisBadan(lampiran.querySelector('table.grid')!)).toHaveLength(d.rincianBelanja.length)
  })

  it('SPB and SP2T print the amounts, the missing logo and the dotted blanks', () => {
    const spb = teks(dok(lapSpb.render(konteksContoh, dataSpb(buku, p))))
    expect(spb).toContain('LOGO DAERAH')
    expect(spb).toContain(`Belanja Modal Rp ${rp(belanja(buku, modal))}`)
    expect(spb).toContain('Nomor SP2B Dinas Pendidikan: ..............')
    const sp2t = teks(dok(lapSp2t.render(konteksContoh, dataSp2t(buku, p))))
    expect(sp2t).toContain(`Rp ${rp(jenis(buku, 'penerimaan_dana'))}`)
    expect(sp2t).toContain('(Enam Puluh Juta Rupiah)')
    expect(sp2t).toContain('Kode Rekening: ..............')
  })
})

describe('reconciliation', () => {
  it('splits the movements by scheme and its closing is the book closing', () => {
    const p = buatPeriode('semester', 2, TAHUN)
    const buku = periodeBuku(p)
    const { data, catatan } = dataRekonsiliasi(buku, p, { nama: 'BOSP Reguler', skema: 'reguler' }, konteksContoh)
    const t = teks(dok(lapBaRekonsiliasi.render(konteksContoh, data)))
    expect(t).toContain('Saldo BOSP Reguler Semester II')
    expect(t).toContain('untuk semester II tahun 2026')
    expect(t).toContain('Pada hari ini ………… tanggal ………… bulan ………… tahun ………… telah dilaksanakan Rekonsiliasi')
    expect(t).toContain(`1. Alokasi Dana BOS Reguler Rp ${rp(jenis(buku, 'penerimaan_dana'))}`)
    expect(t).toContain(`4. Potongan dan Pungutan Pajak Rp ${rp(jenis(buku, 'pungut_pajak'))}`)
    expect(t).toContain(`3. Setoran Pajak Rp ${rp(jenis(buku, 'setor_pajak'))}`)
    expect(t).toContain(`Jumlah Saldo Akhir Rp ${rp(buku.saldoAkhirBank + buku.saldoAkhirTunai)}`)
    expect(t).toContain('Nomor: ...........................')
    // A refund has no line: the minutes say how much is missing from the movements.
    expect(catatan).toEqual([expect.stringContaining('(ada pengembalian dana Rp 100.000 yang tidak punya baris di format resmi')])
    const m = data.mutasi
    const hitung = m.saldoAwal.bank + m.saldoAwal.tunai + m.alokasiReguler + m.bunga + m.pungutanPajak - m.pegawaiReguler - m.barangJasaReguler - m.modalReguler - m.setoranPajak
    expect(buku.saldoAkhirBank + buku.saldoAkhirTunai).toBe(hitung - jenis(buku, 'pengembalian'))
  })

  it('puts a performance fund in the Kinerja lines and notes its personnel spending missing from the attachment', () => {
    const p = buatPeriode('semester', 2, TAHUN)
    const buku = periodeBuku(p, th.kinerja.buku)
    const { data, catatan } = dataRekonsiliasi(buku, p, { nama: 'BOSP Kinerja', skema: 'kinerja' }, konteksContoh)
    expect(data.mutasi.alokasiReguler).toBe(0)
    expect(data.mutasi.alokasiKinerja).toBe(20_000_000)
    expect(data.mutasi.pegawaiKinerja).toBe(1_200_000)
    expect(catatan.join('\n')).toContain('belanja pegawai BOS Kinerja Rp 1.200.000 tidak punya kolom')
    const lamp = dok(lapLampiranBaRekonsiliasi.render(konteksContoh, data))
    const sel = [...barisBadan(lamp.querySelector('table.grid')!)[0]!.children].map((td) => teks(td))
    expect(sel).toHaveLength(16)
    expect(sel.slice(4, 8)).toEqual(['0', '20.000.000', '2.500', '0'])
    expect(sel.includes('1.200.000')).toBe(false)
    expect(teks(lamp.querySelector('.catatan-kaki'))).toContain('Belanja pegawai BOS Kinerja sebesar Rp 1.200.000')
    const nomor = [...lamp.querySelectorAll('tr.nomor-kolom td')].map((td) => teks(td))
    expect(nomor).toEqual(['', ...Array.from({ length: 15 }, (_, i) => String(i + 1))])
  })
})

describe('state schools only', () => {
  const swasta: KonteksCetak = { ...konteksContoh, sekolah: { ...konteksContoh.sekolah, status: 'swasta' } }
  it('offers the statements and the minutes to a state school and not to a private one', () => {
    const ids = ['lap.sptjm', 'lap.sp2b', 'lap.spb', 'lap.sp2t', 'lap.ba-rekonsiliasi', 'lap.lampiran-ba-rekonsiliasi']
    const negeri = new Set(['bulanan', 'tahap-triwulan', 'semester', 'tahunan'].flatMap((t) => templatTab(konteksContoh, t as 'bulanan').map((x) => x.id)))
    const swastaIds = new Set(['bulanan', 'tahap-triwulan', 'semester', 'tahunan'].flatMap((t) => templatTab(swasta, t as 'bulanan').map((x) => x.id)))
    for (const id of ids) {
      expect(negeri.has(id), id).toBe(true)
      expect(swastaIds.has(id), id).toBe(false)
    }
  })
})
