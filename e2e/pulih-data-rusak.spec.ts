// A data folder whose lumbira.db is damaged, emptied or removed after a backup was made: the
// next start shows "Data tidak bisa dibuka" naming what is wrong, the restore form is opened from that card,
// the backup is checked and restored, and the window comes back with the backup's data and
// the backup in its history. Both starts run in one keyring session, as on the school's
// computer, so the second start can read the key file the first one wrote.
import { spawn, type ChildProcess } from 'node:child_process'
import { mkdtemp, readdir, readFile, rm, writeFile } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { afterAll, beforeAll, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import { AKAR, bukaPeramban, contohSetupAwal, halamanBaru, simpanTangkapan } from './bantuan'
import { TEKS_SESUDAH_PULIH } from '../ui/pages/backup/pulihSelesai'

const PROGRAM = process.env['LUMBIRA_E2E_JEMBATAN'] ?? join(AKAR, 'build', 'lumbira-jembatan')
const NAMA_SEKOLAH = 'SD Negeri 1 Sukamaju'
const UKURAN_HALAMAN = 4096

let peramban: Browser
let dasar: string

beforeAll(async () => {
  peramban = await bukaPeramban()
  dasar = await mkdtemp(join(tmpdir(), 'lumbira-e2e-rusak-'))
})
afterAll(async () => {
  await peramban?.close()
  await rm(dasar, { recursive: true, force: true })
})

interface Mulai {
  url: string
  pid: number
}

/** Two bridges one after the other on `data`; the second starts once `lanjut` exists. */
function duaJembatan(data: string, lanjut: string) {
  const skrip = [
    '"$1" --data "$2" --ui "$3" & pid=$!; echo "PID $pid"; wait $pid',
    'while [ ! -e "$4" ]; do sleep 0.1; done',
    '"$1" --data "$2" --ui "$3" & pid=$!; echo "PID $pid"; wait $pid',
  ].join('\n')
  const proses: ChildProcess = spawn(
    join(AKAR, 'scripts', 'with-keyring'),
    ['bash', '-c', skrip, '_', PROGRAM, data, join(AKAR, 'build', 'ui-dist'), lanjut],
    { cwd: AKAR, stdio: ['ignore', 'pipe', 'pipe'], detached: true },
  )
  let keluaran = ''
  let galat = ''
  const menunggu: ((m: Mulai) => void)[] = []
  const siap: Mulai[] = []
  let pid = 0
  proses.stderr!.on('data', (d: Buffer) => (galat += d.toString()))
  proses.stdout!.on('data', (d: Buffer) => {
    keluaran += d.toString()
    let baris: number
    while ((baris = keluaran.indexOf('\n')) >= 0) {
      const satu = keluaran.slice(0, baris).trim()
      keluaran = keluaran.slice(baris + 1)
      const p = /^PID (\d+)$/.exec(satu)
      if (p) pid = Number(p[1])
      const u = /^LUMBIRA_JEMBATAN (\S+)$/.exec(satu)
      if (u) {
        const m = { url: u[1]!, pid }
        const tunggu = menunggu.shift()
        if (tunggu) tunggu(m)
        else siap.push(m)
      }
    }
  })
  return {
    berikut(): Promise<Mulai> {
      const ada = siap.shift()
      if (ada) return Promise.resolve(ada)
      return new Promise((selesai, gagal) => {
        const waktu = setTimeout(() => gagal(new Error(`lumbira-jembatan tidak siap.\n${galat}`)), 30_000)
        menunggu.push((m) => {
          clearTimeout(waktu)
          selesai(m)
        })
      })
    },
    async hentikan(p: number) {
      process.kill(p, 'SIGTERM')
      for (let i = 0; i < 200; i++) {
        try {
          process.kill(p, 0)
        } catch {
          return
        }
        await new Promise((r) => setTimeout(r, 50))
      }
      throw new Error('lumbira-jembatan tidak berhenti')
    },
    akhiri() {
      try {
        process.kill(-proses.pid!, 'SIGKILL')
      } catch {
        /* already gone */
      }
    },
  }
}

async function klien(url: string) {
  const halaman = await (await fetch(url)).text()
  const token = /<meta name="lumbira-jembatan" content="([0-9a-f]+)"/.exec(halaman)?.[1]
  if (!token) throw new Error('index.html tanpa token')
  const kirim = async (jalur: string, isi: unknown) =>
    fetch(new URL(jalur, url), {
      method: 'POST',
      headers: { 'Content-Type': 'application/json', 'X-Lumbira-Token': token },
      body: JSON.stringify(isi),
    })
  return {
    async invoke<T>(perintah: string, argumen: Record<string, unknown> = {}): Promise<T> {
      const isi = (await (await kirim('/invoke', { perintah, argumen })).json()) as { hasil?: T; galat?: unknown }
      if ('galat' in isi) throw new Error(`${perintah}: ${String(isi.galat)}`)
      return isi.hasil as T
    },
    async aturDialog(perintah: string, jawaban: string) {
      const r = await kirim('/uji/dialog', { perintah, jawaban })
      if (!r.ok) throw new Error(`aturDialog: HTTP ${r.status}`)
    },
  }
}

interface Kasus {
  nama: string
  /** Spoils the data file; answers what it leaves in its place (null: nothing). */
  rusakkan(path: string): Promise<Buffer | null>
  pesan: string
}

const KASUS: Kasus[] = [
  {
    nama: 'rusak',
    async rusakkan(path) {
      // Every page after the header page: the schema's own pages are among them.
      const isi = await readFile(path)
      isi.fill(0x5a, UKURAN_HALAMAN)
      await writeFile(path, isi)
      return isi
    },
    pesan: 'Database tidak bisa dibuka: File data lumbira.db rusak (database disk image is malformed).',
  },
  {
    nama: 'kosong',
    async rusakkan(path) {
      await writeFile(path, '')
      return Buffer.alloc(0)
    },
    pesan: 'Database tidak bisa dibuka: File data lumbira.db kosong (0 byte), padahal kunci datanya ada.',
  },
  {
    nama: 'asing',
    async rusakkan(path) {
      // Bytes of no database at all, the size of the file they replace.
      const isi = await readFile(path)
      for (let i = 0; i < isi.length; i++) isi[i] = (i * 2654435761) >>> 24
      await writeFile(path, isi)
      return isi
    },
    pesan:
      'Database tidak bisa dibuka: File data lumbira.db tidak bisa dibuka dengan kunci data di folder ini: file itu rusak, atau file data atau kuncinya berasal dari instalasi atau program lain.',
  },
  {
    nama: 'hilang',
    async rusakkan(path) {
      await rm(path)
      return null
    },
    pesan: 'Database tidak bisa dibuka: File data lumbira.db tidak ada di folder data, padahal kunci datanya ada.',
  },
]

/** Spoils the stopped first bridge's data file, then opens the second one's window at its card. */
async function bukaKartuSesudah(jembatan: ReturnType<typeof duaJembatan>, data: string, lanjut: string, kasus: Kasus) {
  for (const n of ['lumbira.db-wal', 'lumbira.db-shm']) await rm(join(data, n), { force: true })
  const isi = await kasus.rusakkan(join(data, 'lumbira.db'))
  await writeFile(lanjut, '')
  const kedua = await jembatan.berikut()
  const b = await klien(kedua.url)
  const { halaman } = await halamanBaru(peramban)
  await halaman.goto(`${kedua.url}#/`)
  const kartu = halaman.getByRole('alert').filter({ hasText: 'Data tidak bisa dibuka' })
  await kartu.waitFor()
  return { isi, kedua, b, halaman, kartu }
}

it.each(KASUS)('restores the last backup from the error card of a data file that is $nama', async (kasus) => {
  const data = join(dasar, kasus.nama, 'data')
  const backup = join(dasar, kasus.nama, 'cadangan', 'terakhir.lumbira')
  const lanjut = join(dasar, kasus.nama, 'lanjut')
  const jembatan = duaJembatan(data, lanjut)
  try {
    const pertama = await jembatan.berikut()
    const a = await klien(pertama.url)
    const tahun = new Date().getFullYear()
    await a.invoke('simpan_setup_awal', { data: contohSetupAwal(tahun) })
    await a.invoke('simpan_sumber_dana', {
      data: { tahun, nama: 'BOSP Reguler', jenis: 'bos', skema: 'reguler', pagu: 100_000_000, saldoAwalTunai: 0, saldoAwalBank: 0 },
    })
    const kode = await a.invoke<string>('buat_kode_pemulihan', { ganti: false })
    const riwayat = await a.invoke<{ dibuatPada: string }>('buat_backup', { tujuan: backup })
    await jembatan.hentikan(pertama.pid)
    const { isi, kedua, b, halaman, kartu } = await bukaKartuSesudah(jembatan, data, lanjut, kasus)
    const teks = await kartu.textContent()
    expect(teks).toContain(kasus.pesan)
    expect(teks).toContain('pulihkan data dari file backup terakhir lewat "Pulihkan dari Backup"')
    expect(teks).not.toContain('tidak perlu dipulihkan')
    await simpanTangkapan(halaman, `pulih-data-${kasus.nama}-kartu.png`)

    await halaman.getByRole('button', { name: 'Pulihkan dari Backup' }).click()
    await b.aturDialog('plugin:dialog|open', backup)
    await halaman.getByRole('button', { name: 'Pilih File Backup…' }).click()
    await halaman.getByText('terakhir.lumbira').waitFor()
    await halaman.locator('#kode-pulih').fill(kode)
    await halaman.getByRole('button', { name: 'Periksa Backup' }).click()
    await halaman.getByText('File asli (tidak diubah) dan Kode Pemulihan cocok.').waitFor()
    await halaman.getByText('Data Lumbira saat ini rusak atau tidak ada').waitFor()
    await simpanTangkapan(halaman, `pulih-data-${kasus.nama}-periksa.png`)
    await halaman.getByRole('button', { name: 'Pulihkan Data Ini' }).click()
    await halaman.getByRole('button', { name: 'Ya, Pulihkan' }).click()

    // The window reloads at the dashboard with the backup's school, says what the restore
    // means for the work since, and the backup just restored counts as the last one made.
    await kartu.waitFor({ state: 'detached', timeout: 20_000 })
    await halaman.getByRole('heading', { name: 'Dashboard', level: 1 }).waitFor()
    const pemberitahuan = halaman.getByRole('status').filter({ hasText: 'Data berhasil dipulihkan' })
    await pemberitahuan.getByText(TEKS_SESUDAH_PULIH).waitFor()
    await halaman.getByText('Backup terakhir hari ini.').waitFor()
    expect(await halaman.getByText('Data belum pernah di-backup').count()).toBe(0)
    await simpanTangkapan(halaman, `pulih-data-${kasus.nama}-sesudah.png`)
    await pemberitahuan.getByRole('button', { name: 'Tutup' }).click()
    await pemberitahuan.waitFor({ state: 'detached' })
    expect((await b.invoke<{ nama: string }>('ambil_profil_sekolah')).nama).toBe(NAMA_SEKOLAH)
    const info = await b.invoke<{ riwayat: { namaFile: string; dibuatPada: string }[] }>('info_backup')
    expect(info.riwayat[0]).toMatchObject({ namaFile: 'terakhir.lumbira', dibuatPada: riwayat.dibuatPada })
    // What lay in the file's place is kept aside, byte for byte.
    const pengaman = (await readdir(data)).filter((n) => n.startsWith('lumbira.db.sebelum-pulih-'))
    expect(pengaman).toHaveLength(isi === null ? 0 : 1)
    if (isi !== null) expect((await readFile(join(data, pengaman[0]!))).equals(isi)).toBe(true)
    await halaman.close()
    await jembatan.hentikan(kedua.pid)
  } finally {
    jembatan.akhiri()
  }
}, 120_000)

// A school without any backup: the card's other way out starts empty books, only after a
// confirmation that names the file kept aside; the damaged file is kept byte for byte and
// the window comes back at Setup Awal.
it('starts with empty data from the card, keeping the damaged file aside', async () => {
  const data = join(dasar, 'mulai-kosong', 'data')
  const lanjut = join(dasar, 'mulai-kosong', 'lanjut')
  const jembatan = duaJembatan(data, lanjut)
  try {
    const pertama = await jembatan.berikut()
    const a = await klien(pertama.url)
    await a.invoke('simpan_setup_awal', { data: contohSetupAwal(new Date().getFullYear()) })
    await jembatan.hentikan(pertama.pid)
    const kunci = await readFile(join(data, 'kunci.bin'))
    const { isi, kedua, b, halaman, kartu } = await bukaKartuSesudah(jembatan, data, lanjut, KASUS[0]!)
    await kartu.getByRole('button', { name: 'Pulihkan dari Backup' }).waitFor()
    await kartu.getByRole('button', { name: 'Mulai dengan Data Kosong' }).click()
    const konfirmasi = halaman.getByRole('dialog').filter({ hasText: 'Mulai dengan data kosong?' })
    await konfirmasi.waitFor()
    expect(await konfirmasi.textContent()).toContain('lumbira.db.sebelum-kosong-(tanggal-jam).bak')
    await simpanTangkapan(halaman, 'pulih-data-kosong-konfirmasi.png')
    // Cancelling changes nothing.
    await konfirmasi.getByRole('button', { name: 'Batal' }).click()
    await konfirmasi.waitFor({ state: 'detached' })
    expect((await readdir(data)).filter((n) => n.startsWith('lumbira.db.sebelum-kosong-'))).toHaveLength(0)

    await kartu.getByRole('button', { name: 'Mulai dengan Data Kosong' }).click()
    await halaman.getByRole('button', { name: 'Ya, Mulai dari Kosong' }).click()
    await halaman.getByText('Lumbira dimulai dengan data kosong. File data lama disimpan di:').waitFor()
    await simpanTangkapan(halaman, 'pulih-data-kosong-sesudah.png')
    await halaman.getByRole('heading', { name: 'Setup Awal' }).first().waitFor({ timeout: 20_000 })
    await simpanTangkapan(halaman, 'pulih-data-kosong-setup.png')

    const disimpan = (await readdir(data)).filter((n) => n.startsWith('lumbira.db.sebelum-kosong-'))
    expect(disimpan).toHaveLength(1)
    expect((await readFile(join(data, disimpan[0]!))).equals(isi!)).toBe(true)
    expect((await readFile(join(data, 'kunci.bin'))).equals(kunci)).toBe(true)
    expect(await b.invoke('ambil_profil_sekolah')).toBeNull()
    await halaman.close()
    await jembatan.hentikan(kedua.pid)
  } finally {
    jembatan.akhiri()
  }
}, 120_000)
