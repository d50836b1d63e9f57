import { describe, expect, it } from 'vitest'
import { amanAtribut, amanHtml, labelPeriode, labelRentang, utuh } from './format'
import { buatPeriode } from './periode'

describe('amanHtml', () => {
  it.each([
    [null, ''],
    [undefined, ''],
    [0, '0'],
    ['<img src=x onerror=alert(1)>&"\'', '&lt;img src=x onerror=alert(1)&gt;&amp;&quot;&#39;'],
    // The ampersand goes first, so an escape already in the text is escaped once more, not kept.
    ['&lt;', '&amp;lt;'],
  ])('%j → %j', (v, hasil) => {
    expect(amanHtml(v)).toBe(hasil)
    expect(amanAtribut(v)).toBe(hasil)
  })

  it('lets a run longer than any word break inside, escaped, and leaves words as they are', () => {
    // Codes, NIP, NPWP and the longest words keep their 20 characters whole.
    expect(amanHtml(`01.234.567.8-901.000 197505052000032005 ${'a'.repeat(20)}`)).toBe(`01.234.567.8-901.000 197505052000032005 ${'a'.repeat(20)}`)
    expect(amanHtml(`x ${'<&'.repeat(11)} y`)).toBe(`x <span class="putus">${'&lt;&amp;'.repeat(11)}</span> y`)
    expect(amanHtml('.'.repeat(40))).toBe('.'.repeat(40))
    // An attribute gets no markup: a logo's data address is one long run.
    expect(amanAtribut('data:image/png;base64,' + 'A'.repeat(40))).toBe('data:image/png;base64,' + 'A'.repeat(40))
  })
})

describe('utuh', () => {
  it.each([
    ['a letter number longer than a word', '090/046-SPPD/SDN1SKM/VII/2026', '<span class="nw">090/046-SPPD/SDN1SKM/VII/2026</span>'],
    ['a NIP', '198803032014022003', '<span class="nw">198803032014022003</span>'],
    ['an escaped number', '1<2&3', '<span class="nw">1&lt;2&amp;3</span>'],
    ['text with blanks, as amanHtml sets it', 'Nomor belum ada', 'Nomor belum ada'],
    ['a run longer than any number, still breakable', 'x'.repeat(41), `<span class="putus">${'x'.repeat(41)}</span>`],
    ['nothing', null, ''],
  ])('%s', (_, v, hasil) => {
    expect(utuh(v)).toBe(hasil)
  })
})

describe('labels and patterns', () => {
  it.each([
    [buatPeriode('bulan', 3, 2026), 'Bulan Maret 2026', '1 Maret 2026 s.d. 31 Maret 2026'],
    [buatPeriode('tahap', 2, 2026), 'Tahap II Tahun 2026', '1 Juli 2026 s.d. 31 Desember 2026'],
    [buatPeriode('triwulan', 4, 2026), 'Triwulan IV Tahun 2026', '1 Oktober 2026 s.d. 31 Desember 2026'],
    [buatPeriode('semester', 1, 2024), 'Semester I Tahun 2024', '1 Januari 2024 s.d. 30 Juni 2024'],
    [buatPeriode('tahun', 1, 2026), 'Tahun Anggaran 2026', '1 Januari 2026 s.d. 31 Desember 2026'],
  ])('labels %j', (p, label, rentang) => {
    expect(labelPeriode(p)).toBe(label)
    expect(labelRentang(p)).toBe(rentang)
  })

  it('gives no label to an unknown kind', () => {
    expect(labelPeriode({ jenis: 'minggu' as never, ke: 1, tahun: 2026, mulai: '2026-01-01', selesai: '2026-01-07' })).toBe('')
  })
})
