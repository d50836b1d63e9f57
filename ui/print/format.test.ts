import { describe, expect, it } from 'vitest'
import {
  amanAtribut,
  amanHtml,
  angkaRomawi,
  bacaTanggal,
  formatAngka,
  formatVolume,
  jumlahHarga,
  jumlahkan,
  kelompokRibuan,
  labelPeriode,
  labelRentang,
  tanggalAngka,
  tanggalKalimat,
  tanggalPanjang,
  teksRp,
  terbilang,
  utuh,
} from './format'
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

describe('money', () => {
  it.each([
    [1234567, false, '1.234.567'],
    [-1500, false, '(1.500)'],
    [0, true, ''],
    [0, false, '0'],
    [null, false, '0'],
    ['abc', false, '0'],
    [2.5, false, '3'],
    [-2.5, false, '(2)'],
    [999.4, false, '999'],
    [Number.MAX_SAFE_INTEGER, false, '9.007.199.254.740.991'],
  ])('formatAngka(%j, %j) → %j', (v, kosong, hasil) => {
    expect(formatAngka(v, kosong)).toBe(hasil)
  })

  it.each([
    [-2500, '-Rp 2.500'],
    [0, 'Rp 0'],
    [1000000, 'Rp 1.000.000'],
  ])('teksRp(%j) → %j', (v, hasil) => {
    expect(teksRp(v)).toBe(hasil)
  })

  it('groups thousands from the right on the exact digits', () => {
    expect([0, 7, 999, 1000, -1234, 100000, 12345678901234].map(kelompokRibuan)).toEqual([
      '0', '7', '999', '1.000', '-1.234', '100.000', '12.345.678.901.234',
    ])
  })

  it('fixes the volume to two decimals before pricing a line', () => {
    expect(jumlahHarga(0.333, 3000)).toBe(990)
    expect(jumlahHarga(2.5, 15000)).toBe(37500)
    expect(jumlahHarga(3, 1999)).toBe(5997)
  })

  it('writes volumes whole with grouping, else with up to two decimals', () => {
    expect([12, 1200, 2.5, 0.666, 1.005e3].map(formatVolume)).toEqual(['12', '1.200', '2,5', '0,67', '1.005'])
  })

  it('sums, counting non-numbers as 0, and refuses a total past the exact range', () => {
    expect(jumlahkan([1, 'x', null, 2, Number.NaN, 3], (x) => x)).toBe(6)
    expect(jumlahkan([], (x) => x)).toBe(0)
    expect(jumlahkan([Number.MAX_SAFE_INTEGER - 1, 1], (x) => x)).toBe(Number.MAX_SAFE_INTEGER)
    expect(() => jumlahkan([Number.MAX_SAFE_INTEGER, 1], (x) => x)).toThrow('Jumlah melebihi batas angka')
  })
})

describe('terbilang', () => {
  // The edges of each word group: the special forms below 12, "belas", "puluh", "seratus",
  // "ratus", "seribu", "ribu", "juta", "miliar", "triliun" and the largest exact amount.
  it.each([
    [0, 'Nol Rupiah'],
    [1, 'Satu Rupiah'],
    [10, 'Sepuluh Rupiah'],
    [11, 'Sebelas Rupiah'],
    [12, 'Dua Belas Rupiah'],
    [19, 'Sembilan Belas Rupiah'],
    [20, 'Dua Puluh Rupiah'],
    [99, 'Sembilan Puluh Sembilan Rupiah'],
    [100, 'Seratus Rupiah'],
    [101, 'Seratus Satu Rupiah'],
    [199, 'Seratus Sembilan Puluh Sembilan Rupiah'],
    [200, 'Dua Ratus Rupiah'],
    [999, 'Sembilan Ratus Sembilan Puluh Sembilan Rupiah'],
    [1000, 'Seribu Rupiah'],
    [1001, 'Seribu Satu Rupiah'],
    [1999, 'Seribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah'],
    [2000, 'Dua Ribu Rupiah'],
    [11000, 'Sebelas Ribu Rupiah'],
    [100000, 'Seratus Ribu Rupiah'],
    [999999, 'Sembilan Ratus Sembilan Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah'],
    [1000000, 'Satu Juta Rupiah'],
    [1234567, 'Satu Juta Dua Ratus Tiga Puluh Empat Ribu Lima Ratus Enam Puluh Tujuh Rupiah'],
    [999999999, 'Sembilan Ratus Sembilan Puluh Sembilan Juta Sembilan Ratus Sembilan Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah'],
    [1000000000, 'Satu Miliar Rupiah'],
    [1000000001, 'Satu Miliar Satu Rupiah'],
    [999999999999, 'Sembilan Ratus Sembilan Puluh Sembilan Miliar Sembilan Ratus Sembilan Puluh Sembilan Juta Sembilan Ratus Sembilan Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah'],
    [1000000000000, 'Satu Triliun Rupiah'],
    [1001000000000, 'Satu Triliun Satu Miliar Rupiah'],
    // A quotient by 10^12 taken in floating point would round this up to 9007 triliun.
    [8999999999999999, 'Delapan Ribu Sembilan Ratus Sembilan Puluh Sembilan Triliun Sembilan Ratus Sembilan Puluh Sembilan Miliar Sembilan Ratus Sembilan Puluh Sembilan Juta Sembilan Ratus Sembilan Puluh Sembilan Ribu Sembilan Ratus Sembilan Puluh Sembilan Rupiah'],
    [Number.MAX_SAFE_INTEGER, 'Sembilan Ribu Tujuh Triliun Seratus Sembilan Puluh Sembilan Miliar Dua Ratus Lima Puluh Empat Juta Tujuh Ratus Empat Puluh Ribu Sembilan Ratus Sembilan Puluh Satu Rupiah'],
    [-25, 'Minus Dua Puluh Lima Rupiah'],
    [12.5, 'Tiga Belas Rupiah'],
    ['x', 'Nol Rupiah'],
  ])('%j → %s', (v, hasil) => {
    expect(terbilang(v)).toBe(hasil)
  })

  it('takes another unit or none', () => {
    expect(terbilang(11, '')).toBe('Sebelas')
    expect(terbilang(100, '')).toBe('Seratus')
    expect(terbilang(3, 'Lembar')).toBe('Tiga Lembar')
  })

  it('refuses an amount whose digits are no longer exact instead of writing wrong words', () => {
    for (const v of [Number.MAX_SAFE_INTEGER + 1, -(2 ** 60), Number.POSITIVE_INFINITY]) {
      expect(() => terbilang(v), String(v)).toThrow('Jumlah terlalu besar untuk ditulis dengan huruf')
    }
  })
})

describe('dates', () => {
  it.each([
    ['2026-03-07', '2026-03-07'],
    ['2026-03-07T23:59:00Z', '2026-03-07'],
    ['2026-00-00', '2026-01-01'],
    ['2026-05', '2026-05-01'],
    ['2024', '2024-01-01'],
    ['2025-12-32', '2026-01-01'],
    ['2026-02-29', '2026-03-01'],
    ['0050-06-15', '0050-06-15'],
  ])('bacaTanggal(%j) is %s', (teks, hasil) => {
    const d = bacaTanggal(teks)
    const iso = `${String(d.getFullYear()).padStart(4, '0')}-${String(d.getMonth() + 1).padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`
    expect(iso).toBe(hasil)
  })

  it.each([
    ['2026-01-05', '5 Januari 2026', '05-01-2026'],
    ['2026-12-31T10:00:00Z', '31 Desember 2026', '31-12-2026'],
    ['2026-00-00', '1 Januari 2026', '01-01-2026'],
    ['2024', '1 Januari 2024', '01-01-2024'],
    ['2025-12-32', '1 Januari 2026', '01-01-2026'],
    ['', '', ''],
    [null, '', ''],
    [undefined, '', ''],
    ['bukan tanggal', '', ''],
  ])('%j → %j and %j', (teks, panjang, angka) => {
    expect(tanggalPanjang(teks)).toBe(panjang)
    expect(tanggalAngka(teks)).toBe(angka)
  })

  it('writes a date in words, or four dotted runs without one', () => {
    expect(tanggalKalimat('2026-08-12')).toBe('Rabu tanggal Dua Belas bulan Agustus tahun Dua Ribu Dua Puluh Enam')
    expect(tanggalKalimat('2026-03-01')).toBe('Minggu tanggal Satu bulan Maret tahun Dua Ribu Dua Puluh Enam')
    const titik = '.'.repeat(12)
    expect(tanggalKalimat('')).toBe(`${titik} tanggal ${titik} bulan ${titik} tahun ${titik}`)
  })
})

describe('numerals, labels and patterns', () => {
  it('writes Roman numerals greedily', () => {
    expect([1, 2, 4, 9, 14, 40, 90, 400, 2026, 0, -3].map(angkaRomawi)).toEqual([
      'I', 'II', 'IV', 'IX', 'XIV', 'XL', 'XC', 'CD', 'MMXXVI', '', '',
    ])
  })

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
