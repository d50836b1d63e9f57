import { describe, expect, it } from 'vitest'
import { konteksContoh, type KonteksCetak } from './konteks'
import { bungkusDokumen, tabLaporan } from './mesin'
import { ambilTemplat, renderBundel, renderBundelSpj, semuaTemplat, templatTab } from './template'
import { gayaHalaman } from './gaya'
import { buatPeriode } from './periode'

const swasta: KonteksCetak = { ...konteksContoh, sekolah: { ...konteksContoh.sekolah, status: 'swasta' } }

describe('registry', () => {
  it('finds a template by id and names an unknown one', () => {
    expect(ambilTemplat('lap.bku').nama).toBe('Buku Kas Umum (BKU)')
    expect(() => ambilTemplat('lap.tidak-ada')).toThrow('Template "lap.tidak-ada" tidak ditemukan')
  })

  it('registers each id once, under a tab or on its own, with an spj. or lap. prefix', () => {
    const ids = semuaTemplat.map((t) => t.id)
    expect(new Set(ids).size).toBe(ids.length)
    const diTab = new Set(Object.values(tabLaporan).flatMap((t) => t.templat))
    for (const id of ids) {
      expect(id).toMatch(/^(spj|lap)\./)
      expect(diTab.has(id) || id === 'spj.daftar-rincian-kuitansi' || id === 'lap.lampiran-sp2b', id).toBe(true)
    }
  })

  it('lists a tab in its order, registered templates only, filtered by school status', () => {
    const terdaftar = new Set(semuaTemplat.map((t) => t.id))
    const harapan = (k: KonteksCetak, tab: keyof typeof tabLaporan) =>
      tabLaporan[tab].templat.filter((id) => {
        if (!terdaftar.has(id)) return false
        const t = ambilTemplat(id)
        return k.sekolah.status === 'swasta' ? !t.hanyaNegeri : !t.hanyaSwasta
      })
    const kas = new Set(['lap.bku', 'lap.buku-pembantu-kas', 'lap.buku-pembantu-bank', 'lap.buku-pembantu-pajak', 'lap.k7b-register-penutupan-kas', 'lap.k7c-ba-pemeriksaan-kas', 'spj.daftar-honor'])
    expect(templatTab(konteksContoh, 'bulanan').map((t) => t.id).filter((id) => kas.has(id))).toEqual([
      'lap.bku', 'lap.buku-pembantu-kas', 'lap.buku-pembantu-bank', 'lap.buku-pembantu-pajak',
      'lap.k7b-register-penutupan-kas', 'lap.k7c-ba-pemeriksaan-kas', 'spj.daftar-honor',
    ])
    for (const tab of Object.keys(tabLaporan) as (keyof typeof tabLaporan)[]) {
      expect(templatTab(konteksContoh, tab).map((t) => t.id)).toEqual(harapan(konteksContoh, tab))
      expect(templatTab(swasta, tab).map((t) => t.id)).toEqual(harapan(swasta, tab))
    }
  })
})

describe('bundles', () => {
  const periode = buatPeriode('bulan', 3, 2026)
  const data = { periode, buku: { saldoAwal: 0, baris: [] } }

  it('wraps the sections with the page style, the landscape class and the watermark', () => {
    const k = { ...konteksContoh, pengaturan: { ...konteksContoh.pengaturan, watermark: 'CONTOH' } }
    const html = renderBundel(k, [{ id: 'lap.bku', data }, { id: 'lap.k7b-register-penutupan-kas', data: { periode, kas: { tanggal: periode.selesai, saldoBku: 0, saldoBank: 0, uangKertas: [], uangLogam: [], totalPenerimaan: 0, totalPengeluaran: 0 } } }])
    expect(html.startsWith('<!doctype html><html lang="id">')).toBe(true)
    const d = new DOMParser().parseFromString(html, 'text/html')
    expect(d.title).toBe('Bundel Laporan')
    expect([...d.querySelectorAll('section')].map((s) => s.className)).toEqual(['doc landscape', 'doc'])
    expect([...d.querySelectorAll('section > .watermark span')].map((s) => s.textContent)).toEqual(['CONTOH', 'CONTOH'])
    expect(d.querySelector('style')!.textContent).toBe(gayaHalaman('F4', 11))
  })

  it('lets a template error through and produces nothing', () => {
    expect(() => renderBundel(konteksContoh, [{ id: 'lap.bku', data }, { id: 'lap.x', data }])).toThrow('Template "lap.x" tidak ditemukan')
  })

  it('titles an SPJ bundle after its receipt and description', () => {
    const html = renderBundelSpj(konteksContoh, { noBukti: 'BKU-7', uraian: 'Belanja <ATK>' }, [])
    expect(new DOMParser().parseFromString(html, 'text/html').title).toBe('SPJ BKU-7 - Belanja <ATK>')
  })

  it('escapes the title', () => {
    const d = new DOMParser().parseFromString(bungkusDokumen(konteksContoh, [], '<b>x</b>'), 'text/html')
    expect(d.title).toBe('<b>x</b>')
    expect(d.head.querySelector('b')).toBeNull()
  })
})

describe('page style', () => {
  it.each([
    ['A4', undefined, '210mm 297mm', '297mm 210mm', '10.5pt'],
    ['F4', undefined, '215mm 330mm', '330mm 215mm', '11pt'],
    ['A4', 12, '210mm 297mm', '297mm 210mm', '12pt'],
    ['Letter', undefined, '210mm 297mm', '297mm 210mm', '10.5pt'],
  ])('%s at %s pt', (kertas, pt, tegak, rebah, huruf) => {
    const css = gayaHalaman(kertas, pt)
    expect(css).toContain(`@page { size: ${tegak}; margin: 12mm 15mm 12mm 20mm;`)
    expect(css).toContain(`@page landscape { size: ${rebah}; margin: 8mm 12mm 8mm 15mm;`)
    expect(css).toContain(`font-size: ${huruf};`)
    expect(css).toContain('table.grid thead { display: table-header-group; }')
    expect(css).toContain('table.grid tr { break-inside: avoid; }')
  })
})
