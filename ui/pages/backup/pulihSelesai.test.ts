import { beforeEach, describe, expect, it } from 'vitest'
import { ambilPemberitahuanPulih, catatPulihSelesai, TEKS_SESUDAH_PULIH } from './pulihSelesai'

beforeEach(() => sessionStorage.clear())

describe('pemberitahuan sesudah pulih', () => {
  it('is told after the one reload that follows a restore, and not again', () => {
    expect(ambilPemberitahuanPulih()).toBeNull()
    catatPulihSelesai('/data/lumbira.db.sebelum-pulih-20260307-100000.bak')
    expect(ambilPemberitahuanPulih()).toEqual({
      judul: 'Data berhasil dipulihkan. Salinan data sebelumnya: /data/lumbira.db.sebelum-pulih-20260307-100000.bak',
      isi: TEKS_SESUDAH_PULIH,
    })
    expect(ambilPemberitahuanPulih()).toBeNull()
    // A restore onto a missing data file kept nothing aside.
    catatPulihSelesai('')
    expect(ambilPemberitahuanPulih()?.judul).toBe('Data berhasil dipulihkan dari backup.')
  })
})
