import { describe, expect, it, vi } from 'vitest'
import {
  bongkarJawaban,
  buatInvoke,
  PESAN_JAWABAN_RUSAK,
  PESAN_LUAR_APLIKASI,
  pilihMode,
  Saluran,
} from './jembatan'

function dokumenDenganMeta(token: string | null): Document {
  const doc = document.implementation.createHTMLDocument('t')
  if (token !== null) {
    const meta = doc.createElement('meta')
    meta.name = 'lumbira-jembatan'
    meta.content = token
    doc.head.append(meta)
  }
  return doc
}

describe('pilihMode', () => {
  const penangan = { postMessage: vi.fn() }

  it.each([
    ['the WebKit handler wins over a bridge token', { webkit: { messageHandlers: { lumbira: penangan } } }, 'abc', 'webkit'],
    ['the bridge token without a handler', {}, 'abc', 'jembatan'],
    ['an empty token is no bridge', {}, '  ', 'luar'],
    ['neither', {}, null, 'luar'],
    ['a webkit object without our handler', { webkit: { messageHandlers: {} } }, null, 'luar'],
  ])('%s', (_n, win, token, jenis) => {
    expect(pilihMode(win as unknown as Window, dokumenDenganMeta(token)).jenis).toBe(jenis)
  })

  it('reads the token from the meta tag', () => {
    const mode = pilihMode({} as Window, dokumenDenganMeta('f00d'))
    expect(mode).toEqual({ jenis: 'jembatan', token: 'f00d' })
  })
})

describe('bongkarJawaban', () => {
  it.each([
    ['{"hasil": {"sudahSetup": false}}', { sudahSetup: false }],
    ['{"hasil": null}', null],
    ['{"hasil": 0}', 0],
  ])('resolves %s', (teks, nilai) => {
    expect(bongkarJawaban(teks)).toEqual(nilai)
  })

  it('rejects with the raw galat value, not an Error', () => {
    let ditolak: unknown
    try {
      bongkarJawaban('{"galat": "Aplikasi terkunci."}')
    } catch (e) {
      ditolak = e
    }
    expect(ditolak).toBe('Aplikasi terkunci.')
  })

  it.each(['not json', '[]', '{"lain": 1}', '42'])('refuses the unreadable reply %s', (teks) => {
    expect(() => bongkarJawaban(teks)).toThrow(PESAN_JAWABAN_RUSAK)
  })
})

describe('invoke', () => {
  it('posts one JSON text to the WebKit handler and unwraps the reply', async () => {
    const kirim = vi.fn().mockResolvedValue('{"hasil": "0.1.5"}')
    const invoke = buatInvoke({ jenis: 'webkit', kirim })
    await expect(invoke('plugin:app|version')).resolves.toBe('0.1.5')
    expect(JSON.parse(kirim.mock.calls[0]![0])).toEqual({ perintah: 'plugin:app|version', argumen: {} })
  })

  it('passes a handler failure on as its message text', async () => {
    const invoke = buatInvoke({ jenis: 'webkit', kirim: vi.fn().mockRejectedValue(new Error('putus')) })
    await expect(invoke('status_aplikasi')).rejects.toBe('putus')
  })

  it('calls the bridge with its token and unwraps galat', async () => {
    const ambil = vi.fn().mockResolvedValue(new Response('{"galat": "Tahun anggaran tidak wajar."}'))
    const invoke = buatInvoke({ jenis: 'jembatan', token: 'rahasia' }, ambil)
    await expect(invoke('simpan_pengaturan', { data: { tahun_aktif: '1999' } })).rejects.toBe(
      'Tahun anggaran tidak wajar.',
    )
    const [alamat, opsi] = ambil.mock.calls[0]!
    expect(alamat).toBe('/invoke')
    expect(opsi.method).toBe('POST')
    expect(opsi.headers['X-Lumbira-Token']).toBe('rahasia')
    expect(JSON.parse(opsi.body)).toEqual({ perintah: 'simpan_pengaturan', argumen: { data: { tahun_aktif: '1999' } } })
  })

  it('names the HTTP status when the bridge refuses without a reply body', async () => {
    const ambil = vi.fn().mockResolvedValue(new Response('forbidden', { status: 403 }))
    const invoke = buatInvoke({ jenis: 'jembatan', token: 'x' }, ambil)
    await expect(invoke('status_aplikasi')).rejects.toBe('Jembatan menolak permintaan (HTTP 403).')
  })

  it('refuses every call outside the app', async () => {
    await expect(buatInvoke({ jenis: 'luar' })('status_aplikasi')).rejects.toBe(PESAN_LUAR_APLIKASI)
  })
})

describe('Saluran', () => {
  it('delivers the shell’s messages to the channel with that id, parsed', () => {
    const a = vi.fn()
    const b = vi.fn()
    const sa = new Saluran(a)
    const sb = new Saluran(b)
    expect(sa.id).not.toBe(sb.id)
    window.__lumbiraSaluran!(sb.id, '{"event":"Finished"}')
    window.__lumbiraSaluran!(sa.id, { event: 'Started', data: {} })
    expect(b).toHaveBeenCalledWith({ event: 'Finished' })
    expect(a).toHaveBeenCalledWith({ event: 'Started', data: {} })
    sa.tutup()
    window.__lumbiraSaluran!(sa.id, '{}')
    expect(a).toHaveBeenCalledTimes(1)
  })
})

describe('saatTerkunci', () => {
  it('tells its listeners of a locked refusal only, and the caller still gets the rejection', async () => {
    const { saatTerkunci, PESAN_TERKUNCI } = await import('./jembatan')
    const dengar = vi.fn()
    const lepas = saatTerkunci(dengar)
    const kirim = vi.fn().mockResolvedValueOnce(JSON.stringify({ galat: 'PIN salah.' }))
    kirim.mockResolvedValueOnce(JSON.stringify({ galat: PESAN_TERKUNCI }))
    const invoke = buatInvoke({ jenis: 'webkit', kirim })
    await expect(invoke('buka_kunci')).rejects.toBe('PIN salah.')
    expect(dengar).not.toHaveBeenCalled()
    await expect(invoke('daftar_rkas')).rejects.toBe(PESAN_TERKUNCI)
    expect(dengar).toHaveBeenCalledTimes(1)
    lepas()
  })
})
