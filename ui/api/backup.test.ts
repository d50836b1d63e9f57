import { describe, expect, it, vi } from 'vitest'

const wire = vi.hoisted(() => ({ invoke: vi.fn() }))
vi.mock('./jembatan', () => wire)

const b = await import('./backup')

describe('backup text rules', () => {
  it.each([
    ['/media/usb/data.db', '/media/usb/data.lumbira'],
    ['/media/usb/data.LUMBIRA', '/media/usb/data.lumbira'],
    ['/media/usb/data', '/media/usb/data.lumbira'],
    ['/media/usb/data.lumbira', '/media/usb/data.lumbira'],
    ['/media/usb/arsip.2025.db', '/media/usb/arsip.2025.lumbira'],
    ['/media/usb.d/data', '/media/usb.d/data.lumbira'],
    ['C:\\Users\\TU\\backup.bak', 'C:\\Users\\TU\\backup.lumbira'],
    ['/home/tu/.cadangan', '/home/tu/.cadangan.lumbira'],
  ])('extension rule: %s → %s', (dipilih, ditulis) => {
    expect(b.denganEkstensiBackup(dipilih)).toBe(ditulis)
  })

  it('drives and names', () => {
    expect(b.driveDariPath('c:\\Users\\x.lumbira')).toBe('C:')
    expect(b.driveDariPath('/home/x.lumbira')).toBe('')
    expect(b.namaFileDariPath('D:\\Backup/sub\\lumbira-1.lumbira')).toBe('lumbira-1.lumbira')
  })

  it('a code is complete with 24 letters or digits, whatever stands between them', () => {
    expect(b.kodeBackupLengkap('abcd efgh jkmn pqrs tuvw xyz2')).toBe(true)
    expect(b.kodeBackupLengkap('ABCD-EFGH-JKMN-PQRS-TUVW-XYZO')).toBe(true) // the server refuses the O
    expect(b.kodeBackupLengkap('ABCD-EFGH-JKMN-PQRS-TUVW-XYZ')).toBe(false)
    expect(b.berakhiranLumbira('/a/B.LUMBIRA')).toBe(true)
    expect(b.berakhiranLumbira('/a/b.lumbira.zip')).toBe(false)
  })
})

describe('dialogs', () => {
  it('save: suggested path and filter; a cancel answers null', async () => {
    wire.invoke.mockImplementation(async (n: string) => (n === 'saran_backup' ? { path: '/d/x.lumbira' } : null))
    expect(await b.pilihTujuanBackup()).toBeNull()
    expect(wire.invoke).toHaveBeenLastCalledWith('plugin:dialog|save', {
      options: {
        title: 'Simpan backup Lumbira',
        defaultPath: '/d/x.lumbira',
        filters: [{ name: 'Backup Lumbira', extensions: ['lumbira'] }],
      },
    })
  })

  it('open: one file; only a text is a path', async () => {
    wire.invoke.mockResolvedValueOnce(['/a.lumbira'])
    expect(await b.pilihFileBackup()).toBeNull()
    wire.invoke.mockResolvedValueOnce('/a.lumbira')
    expect(await b.pilihFileBackup()).toBe('/a.lumbira')
    expect(wire.invoke).toHaveBeenLastCalledWith('plugin:dialog|open', {
      options: {
        title: 'Pilih file backup Lumbira',
        multiple: false,
        directory: false,
        filters: [{ name: 'Backup Lumbira', extensions: ['lumbira'] }],
      },
    })
  })
})
