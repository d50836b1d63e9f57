import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest'
import type { SumberDana } from '../../api/transaksi'
import { konteksContoh } from '../../print/konteks'
import { buatPeriode } from '../../print/periode'
import { barisRealisasiBelanja, hitungRealisasi } from '../../print/realisasi'
import { tanggalCetak } from '../../print/template/spjCetak'
import { potongBuku } from '../../print/uji/buku'
import { TAHUN, tahunContoh } from '../../print/uji/tahun'
import {
  PESAN_HANYA_BOS,
  PESAN_TANPA_RKAS,
  bangunLaporan,
  buatPenjaga,
  jadwalBangun,
  isianKasKosong,
  laporanTab,
  nomorSah,
  periodeTab,
  pilihanBawaan,
  tabDariQuery,
  type KlienLaporan,
} from './laporan'

const th = tahunContoh()
const dana = (jenis = 'bos'): SumberDana => ({
  id: th.reguler.id, tahun: TAHUN, nama: th.reguler.nama, jenis, skema: 'reguler', pagu: null, saldoAwalTunai: 0, saldoAwalBank: 0, aktif: true,
})
const isian = { kas: isianKasKosong(), nomorSptjm: '' }

function klien(lain: Partial<KlienLaporan> = {}): KlienLaporan & { tanggalKonteks: string[] } {
  const tanggalKonteks: string[] = []
  return {
    tanggalKonteks,
    muatKonteks: async (t) => {
      tanggalKonteks.push(t)
      return konteksContoh
    },
    bukuPeriode: async (id, mulai, selesai) => potongBuku(id === th.kinerja.id ? th.kinerja.buku : th.reguler.buku, mulai, selesai),
    daftarRkas: async () => [th.rkasAwal.ringkas, th.rkasPerubahan.ringkas],
    detailRkas: async (id) => (id === th.rkasPerubahan.ringkas.id ? th.rkasPerubahan : th.rkasAwal),
    daftarPegawai: async () => [],
    ambilSpj: async () => null,
    ambilTimBosp: async () => null,
    ...lain,
  }
}

describe('report tabs', () => {
  it('choose every report but the on-request ones, and leave BOS-only reports out for other funds', () => {
    const bulanan = laporanTab(konteksContoh, 'bulanan')
    const bawaan = pilihanBawaan(bulanan, dana())
    expect(bawaan).toContain('lap.sptjm')
    expect(bawaan).toContain('lap.bku')
    expect(bawaan).toContain('lap.k7a')
    for (const id of ['lap.sp2b', 'lap.realisasi-rekening', 'lap.bp-rob', 'lap.sptjm-hibah']) expect(bawaan).not.toContain(id)
    expect(bawaan).toEqual(bulanan.map((t) => t.id).filter((id) => bawaan.includes(id)))
    expect(pilihanBawaan(bulanan, dana('bop_paud'))).toEqual(bawaan.filter((id) => id !== 'lap.k7a'))
    const swasta = { ...konteksContoh, sekolah: { ...konteksContoh.sekolah, status: 'swasta' } }
    expect(laporanTab(swasta, 'bulanan').map((t) => t.id)).not.toContain('lap.sptjm')
  })

  it('read their tab and period from the inputs', () => {
    expect([tabDariQuery('tahunan'), tabDariQuery('x'), tabDariQuery(undefined)]).toEqual(['tahunan', 'bulanan', 'bulanan'])
    const isi = { bulan: 3, jenisPeriode: 'triwulan' as const, nomor: 4, semester: 2 }
    expect(periodeTab('bulanan', isi, 2026)).toMatchObject({ jenis: 'bulan', ke: 3 })
    expect(periodeTab('tahap-triwulan', isi, 2026)).toMatchObject({ jenis: 'triwulan', ke: 4, selesai: '2026-12-31' })
    expect(periodeTab('semester', isi, 2026)).toMatchObject({ jenis: 'semester', ke: 2 })
    expect(periodeTab('tahunan', isi, 2026)).toMatchObject({ jenis: 'tahun', mulai: '2026-01-01' })
    expect(nomorSah({ ...isi, jenisPeriode: 'tahap' })).toBe(1)
    expect(nomorSah({ ...isi, jenisPeriode: 'tahap', nomor: 2 })).toBe(2)
  })
})

describe('building a report bundle', () => {
  const agustus = buatPeriode('bulan', 8, TAHUN)
  const minta = (ids: string[], d = dana()) => ({ tab: 'bulanan' as const, ids, periode: agustus, dana: d, semuaDana: [d], isian })

  it('logs one entry per chosen template with the period label and fund, in the tab order', async () => {
    const k = klien()
    const h = await bangunLaporan(minta(['lap.bp-rob', 'lap.buku-pembantu-pajak', 'lap.bku']), k)
    expect(h!.log).toEqual([
      { templateId: 'lap.bku', judul: 'Buku Kas Umum (BKU)', periode: 'Bulan Agustus 2026', sumberDanaId: th.reguler.id },
      { templateId: 'lap.buku-pembantu-pajak', judul: 'Buku Pembantu Pajak', periode: 'Bulan Agustus 2026', sumberDanaId: th.reguler.id },
      expect.objectContaining({ templateId: 'lap.bp-rob', periode: 'Bulan Agustus 2026' }),
    ])
    // The object ledger prints one section per spending object, still logged once.
    const objek = barisRealisasiBelanja(hitungRealisasi(th.rkasPerubahan, potongBuku(th.reguler.buku, `${TAHUN}-01-01`, agustus.selesai), agustus))
    expect(objek.length).toBeGreaterThan(1)
    expect(h!.html.match(/<section class="doc/g)).toHaveLength(2 + objek.length)
    expect(h!.html).toContain('<title>Laporan Bulanan Bulan Agustus 2026</title>')
    expect(h!.pesanKonteks).toBeNull()
    expect(k.tanggalKonteks).toEqual(['2026-08-31'])
    expect(await bangunLaporan(minta([]), k)).toBeNull()
  })

  it('refuses BOS-only reports for other funds and plan reports without an RKAS', async () => {
    await expect(bangunLaporan(minta(['lap.bku', 'lap.k7a'], dana('bop_paud')), klien())).rejects.toThrow(PESAN_HANYA_BOS)
    await expect(bangunLaporan(minta(['lap.realisasi-rekening']), klien({ daftarRkas: async () => [] }))).rejects.toThrow(PESAN_TANPA_RKAS)
  })

  it('previews on the sample context when the real one cannot be built, and logs nothing', async () => {
    const h = await bangunLaporan(
      minta(['lap.bku']),
      klien({ muatKonteks: async () => Promise.reject('Data pejabat sekolah belum lengkap.') }),
    )
    expect(h!.html).toContain(konteksContoh.sekolah.nama)
    expect(h!.pesanKonteks).toBe('Data pejabat sekolah belum lengkap.')
    expect(h!.log).toEqual([])
  })

  it('signs the team decree with the head in office on its own date, the rest on the period end', async () => {
    const kepala = (t: string) => (t === `${TAHUN}-01-02` ? 'Kepala Januari' : 'Kepala Desember')
    const k = klien({
      muatKonteks: async (t) => ({ ...konteksContoh, kepalaSekolah: { ...konteksContoh.kepalaSekolah, nama: kepala(t) } }),
      ambilTimBosp: async () => ({
        tahun: TAHUN, nomorSk: '421.2/001/SD/2026', tanggalSk: `${TAHUN}-01-02`, menimbang: 'bahwa perlu;', mengingat: 'UU 20/2003;',
        memperhatikan: null, tugas: 'menyusun RKAS;', anggota: [{ nama: 'Rina', nip: null, unsur: 'Guru', jabatanTim: 'Ketua' }],
      }),
    })
    const tahun = buatPeriode('tahun', 1, TAHUN)
    const h = await bangunLaporan({ tab: 'tahunan', ids: ['lap.bku', 'lap.sk-tim-bosp'], periode: tahun, dana: dana(), semuaDana: [dana()], isian }, k)
    const [sk, bku] = h!.html.split('<section class="doc').slice(1)
    expect(sk).toContain('Kepala Januari')
    expect(sk).not.toContain('Kepala Desember')
    expect(bku).toContain('Kepala Desember')
    await expect(
      bangunLaporan({ tab: 'tahunan', ids: ['lap.sk-tim-bosp'], periode: tahun, dana: dana(), semuaDana: [dana()], isian }, klien()),
    ).rejects.toThrow('SK Tim BOSP tahun 2026 belum diisi. Isi dulu di Master Data → Tim BOSP.')
    await expect(
      bangunLaporan({ tab: 'tahap-triwulan', ids: ['lap.rpu-tahap'], periode: buatPeriode('triwulan', 1, TAHUN), dana: dana(), semuaDana: [dana()], isian }, klien()),
    ).rejects.toThrow('Rencana Penggunaan Dana disusun per tahap.')
  })

  it('keeps only the newest of overlapping builds', async () => {
    const penjaga = buatPenjaga()
    const lama = penjaga.mulai()
    const baru = penjaga.mulai()
    expect([lama(), baru()]).toEqual([false, true])
  })
})

describe('signers of the date printed on each report', () => {
  // A new head took office on 1 August, after the revised plan's date (1 July) and before the period ends.
  const kepala = (t: string) => (t < `${TAHUN}-08-01` ? 'Kepala Lama' : 'Kepala Baru')
  const dicatat = () =>
    klien({
      muatKonteks: async (t) => {
        k.tanggalKonteks.push(t)
        return { ...konteksContoh, kepalaSekolah: { ...konteksContoh.kepalaSekolah, nama: kepala(t) } }
      },
    })
  let k = klien()
  const kepalaBagian = (html: string) =>
    html
      .split('<section class="doc')
      .slice(1)
      .map((b) => (b.includes('Kepala Baru') ? 'baru' : b.includes('Kepala Lama') ? 'lama' : '-'))

  it.each([
    ['tahunan', buatPeriode('tahun', 1, TAHUN), ['lap.bku', 'lap.rkas-tahap', 'lap.rkas-perbandingan'], ['baru', 'lama', 'lama']],
    ['tahap-triwulan', buatPeriode('tahap', 2, TAHUN), ['lap.rpu-tahap'], ['lama']],
  ] as const)('%s: a plan is signed on its document date, the rest on the period end, one load per date', async (tab, periode, ids, harapan) => {
    k = dicatat()
    const h = await bangunLaporan({ tab, ids, periode, dana: dana(), semuaDana: [dana()], isian }, k)
    expect(kepalaBagian(h!.html)).toEqual(harapan)
    expect([...k.tanggalKonteks].sort()).toEqual([`${TAHUN}-07-01`, periode.selesai])
  })

  it('signs the grant agreement on its own date, by the head in office then (PIHAK KEDUA)', async () => {
    k = dicatat()
    const swasta = klien({
      muatKonteks: async (t) => ({
        ...konteksContoh,
        sekolah: { ...konteksContoh.sekolah, status: 'swasta' },
        kepalaSekolah: { ...konteksContoh.kepalaSekolah, nama: kepala(t) },
      }),
    })
    const tahun = buatPeriode('tahun', 1, TAHUN)
    const nphd = { tanggal: `${TAHUN}-01-10`, alokasi: 90_000_000 }
    const h = await bangunLaporan({ tab: 'tahunan', ids: ['lap.nphd', 'lap.bku'], periode: tahun, dana: dana(), semuaDana: [dana()], isian: { ...isian, nphd } }, swasta)
    expect(kepalaBagian(h!.html)).toEqual(['lama', 'baru'])
  })

  it('marks only the sections built on the sample context', async () => {
    // The head's record starts on 1 August: documents dated before it have no signer.
    const tahun = buatPeriode('tahun', 1, TAHUN)
    const k2 = klien({
      muatKonteks: async (t) => {
        if (t < `${TAHUN}-08-01`) throw new Error(`Belum ada Kepala Sekolah yang menjabat pada tanggal ${t}. Periksa Master Data → Pejabat.`)
        return { ...konteksContoh, pengaturan: { ...konteksContoh.pengaturan, kertas: 'A4' } }
      },
    })
    const h = await bangunLaporan({ tab: 'tahunan', ids: ['lap.bku', 'lap.rkas-tahap'], periode: tahun, dana: dana(), semuaDana: [dana()], isian }, k2)
    const [bku, rkas] = h!.html.split('<section class="doc').slice(1)
    expect(bku).not.toContain('class="watermark"')
    expect(rkas).toContain('<div class="watermark"><span>CONTOH</span></div>')
    expect(h!.pesanKonteks).toBe(`Belum ada Kepala Sekolah yang menjabat pada tanggal ${TAHUN}-07-01. Periksa Master Data → Pejabat.`)
    expect(h!.log).toEqual([])
    // The paper is the school's, not the sample's.
    expect(h!.html).toContain('size: 210mm 297mm')
  })

  it.each([
    ['an SPJ document on its own date', { id: 'spj.surat-pesanan', data: { tanggal: '2026-08-20', tanggalDok: { pesanan: '2026-07-22' } } }, '2026-07-22'],
    ['an SPJ document without one on the transaction date', { id: 'spj.surat-pesanan', data: { tanggal: '2026-08-20', tanggalDok: {} } }, '2026-08-20'],
    ['a report on its signing date', { id: 'lap.rkas-tahap', data: { tanggalTtd: '2026-07-15' } }, '2026-07-15'],
    ['a report without one on the period end', { id: 'lap.bku', data: { periode: {} } }, '2026-12-31'],
    ['an entry carrying its own date', { id: 'lap.sk-tim-bosp', data: {}, tanggal: '2026-01-02' }, '2026-01-02'],
  ])('prints %s', (_, entri, harapan) => {
    expect(tanggalCetak(entri, '2026-12-31')).toBe(harapan)
  })
})

describe('jadwalBangun', () => {
  /** A build whose answer the test gives when it wants. */
  function tertunda() {
    const janji: { jawab: (h: string) => void; tolak: (e: Error) => void }[] = []
    const bangun = vi.fn(() => new Promise<string>((jawab, tolak) => janji.push({ jawab, tolak })))
    return { janji, bangun }
  }
  function pasang() {
    const { janji, bangun } = tertunda()
    const jejak: string[] = []
    let sibuk = false
    const j = jadwalBangun({
      jeda: 350,
      bangun,
      selesai: (h) => jejak.push(`hasil ${h}`),
      gagal: (e) => jejak.push(`galat ${(e as Error).message}`),
      sibuk: (ya) => (sibuk = ya),
    })
    return { j, janji, bangun, jejak, sibuk: () => sibuk }
  }

  beforeEach(() => vi.useFakeTimers())
  afterEach(() => vi.useRealTimers())

  it('lands nothing from a build that started before a change, and stays busy until the new one lands', async () => {
    const u = pasang()
    u.j.ubah()
    await vi.advanceTimersByTimeAsync(350)
    expect(u.bangun).toHaveBeenCalledTimes(1)
    // The choice changes while the first build runs; it finishes during the wait.
    u.j.ubah()
    await vi.advanceTimersByTimeAsync(100)
    u.janji[0]!.jawab('lama')
    await vi.advanceTimersByTimeAsync(0)
    expect(u.jejak).toEqual([])
    expect(u.sibuk()).toBe(true)
    await vi.advanceTimersByTimeAsync(250)
    expect(u.bangun).toHaveBeenCalledTimes(2)
    expect(u.sibuk()).toBe(true)
    u.janji[1]!.jawab('baru')
    await vi.advanceTimersByTimeAsync(0)
    expect(u.jejak).toEqual(['hasil baru'])
    expect(u.sibuk()).toBe(false)
  })

  it('ignores the failure of a superseded build, builds once for a burst of changes, and lands nothing once stopped', async () => {
    const u = pasang()
    u.j.ubah()
    await vi.advanceTimersByTimeAsync(350)
    for (let i = 0; i < 3; i++) {
      u.j.ubah()
      await vi.advanceTimersByTimeAsync(100)
    }
    u.janji[0]!.tolak(new Error('lama gagal'))
    await vi.advanceTimersByTimeAsync(350)
    expect(u.bangun).toHaveBeenCalledTimes(2)
    u.janji[1]!.tolak(new Error('baru gagal'))
    await vi.advanceTimersByTimeAsync(0)
    expect(u.jejak).toEqual(['galat baru gagal'])
    expect(u.sibuk()).toBe(false)

    u.j.ubah()
    await vi.advanceTimersByTimeAsync(350)
    u.j.hentikan()
    u.janji[2]!.jawab('sesudah ditutup')
    await vi.advanceTimersByTimeAsync(1000)
    expect(u.bangun).toHaveBeenCalledTimes(3)
    expect(u.jejak).toEqual(['galat baru gagal'])
  })
})
