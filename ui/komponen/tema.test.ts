import { beforeEach, describe, expect, it, vi } from 'vitest'

const sekolah = vi.hoisted(() => ({ ambilProfilSekolah: vi.fn(), ambilGambarSekolah: vi.fn() }))
vi.mock('../api/sekolah', () => sekolah)

const tema = await import('./tema')
const { KUNCI_GAMBAR, KUNCI_LOGO, KUNCI_TEMA, gambarSekolah, logoSekolah, temaAktif } = tema

beforeEach(() => {
  localStorage.clear()
  tema.terapkanTema('bawaan')
  gambarSekolah.value = null
  logoSekolah.value = null
  sekolah.ambilProfilSekolah.mockReset()
  sekolah.ambilGambarSekolah.mockReset()
})

describe('temaDariBentuk', () => {
  it.each([
    ['TK', 'paud'], ['KB', 'paud'], ['TPA', 'paud'], ['SPS', 'paud'],
    ['SD', 'sd'], ['SMP', 'smp'], ['SMA', 'sma'], ['SMK', 'smk'],
    ['SLB', 'bawaan'], ['PKBM', 'bawaan'], ['SMALB', 'bawaan'], [null, 'bawaan'], ['constructor', 'bawaan'],
  ])('%s → %s', (bentuk, kunci) => {
    expect(tema.temaDariBentuk(bentuk)).toBe(kunci)
  })
})

describe('terapkanTema', () => {
  it('sets the root attribute and the stored key, and removes both for the base look', () => {
    tema.terapkanTema('smk')
    expect(temaAktif.value).toBe('smk')
    expect(document.documentElement.getAttribute('data-tema')).toBe('smk')
    expect(localStorage.getItem(KUNCI_TEMA)).toBe('smk')
    tema.terapkanTema('bawaan')
    expect(document.documentElement.hasAttribute('data-tema')).toBe(false)
    expect(localStorage.getItem(KUNCI_TEMA)).toBeNull()
  })

  it('has a default picture only for the four illustrated themes', () => {
    expect(Object.keys(tema.GAMBAR_TEMA).sort()).toEqual(['paud', 'sd', 'sma', 'smp'])
  })
})

describe('muatTemaTersimpan', () => {
  it('applies the stored theme, picture and logo', () => {
    localStorage.setItem(KUNCI_TEMA, 'sd')
    localStorage.setItem(KUNCI_GAMBAR, 'data:image/png;base64,AAA')
    localStorage.setItem(KUNCI_LOGO, 'data:image/png;base64,BBB')
    tema.muatTemaTersimpan()
    expect(temaAktif.value).toBe('sd')
    expect(document.documentElement.getAttribute('data-tema')).toBe('sd')
    expect(gambarSekolah.value).toBe('data:image/png;base64,AAA')
    expect(logoSekolah.value).toBe('data:image/png;base64,BBB')
  })

  it.each(['bawaan', 'gelap', ''])('ignores the stored key %j', (isi) => {
    localStorage.setItem(KUNCI_TEMA, isi)
    tema.muatTemaTersimpan()
    expect(temaAktif.value).toBe('bawaan')
    expect(document.documentElement.hasAttribute('data-tema')).toBe(false)
  })

  it('stays silent when local storage refuses', () => {
    vi.spyOn(Storage.prototype, 'getItem').mockImplementation(() => {
      throw new Error('SecurityError')
    })
    expect(() => tema.muatTemaTersimpan()).not.toThrow()
    expect(temaAktif.value).toBe('bawaan')
  })
})

describe('mirroring into local storage', () => {
  it('writes picture and logo on every change and removes them for null', () => {
    gambarSekolah.value = 'data:image/webp;base64,CCC'
    logoSekolah.value = 'data:image/png;base64,DDD'
    expect(localStorage.getItem(KUNCI_GAMBAR)).toBe('data:image/webp;base64,CCC')
    expect(localStorage.getItem(KUNCI_LOGO)).toBe('data:image/png;base64,DDD')
    gambarSekolah.value = null
    expect(localStorage.getItem(KUNCI_GAMBAR)).toBeNull()
  })

  it('keeps the value in memory when local storage is full', () => {
    vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError')
    })
    gambarSekolah.value = 'data:image/png;base64,BESAR'
    expect(gambarSekolah.value).toBe('data:image/png;base64,BESAR')
    expect(localStorage.getItem(KUNCI_GAMBAR)).toBeNull()
  })
})

describe('muatTemaSekolah', () => {
  it('takes theme and logo from the profile and the picture from its own command', async () => {
    sekolah.ambilProfilSekolah.mockResolvedValue({ bentuk: 'SMP', logo: 'data:image/png;base64,L' })
    sekolah.ambilGambarSekolah.mockResolvedValue('data:image/jpeg;base64,G')
    await tema.muatTemaSekolah()
    expect(temaAktif.value).toBe('smp')
    expect(logoSekolah.value).toBe('data:image/png;base64,L')
    expect(gambarSekolah.value).toBe('data:image/jpeg;base64,G')
    expect(localStorage.getItem(KUNCI_TEMA)).toBe('smp')
  })

  it('falls back to the base look and no logo before setup', async () => {
    tema.terapkanTema('sma')
    logoSekolah.value = 'data:image/png;base64,LAMA'
    sekolah.ambilProfilSekolah.mockResolvedValue(null)
    sekolah.ambilGambarSekolah.mockResolvedValue(null)
    await tema.muatTemaSekolah()
    expect(temaAktif.value).toBe('bawaan')
    expect(logoSekolah.value).toBeNull()
    expect(localStorage.getItem(KUNCI_LOGO)).toBeNull()
  })

  it('keeps what it had when the back end cannot answer', async () => {
    tema.terapkanTema('paud')
    logoSekolah.value = 'data:image/png;base64,L'
    gambarSekolah.value = 'data:image/png;base64,G'
    sekolah.ambilProfilSekolah.mockRejectedValue('Aplikasi terkunci.')
    sekolah.ambilGambarSekolah.mockRejectedValue('Aplikasi terkunci.')
    await expect(tema.muatTemaSekolah()).resolves.toBeUndefined()
    expect(temaAktif.value).toBe('paud')
    expect(logoSekolah.value).toBe('data:image/png;base64,L')
    expect(gambarSekolah.value).toBe('data:image/png;base64,G')
  })
})
