// Shared fixtures of the browser tests: a lumbira-jembatan on a fresh data folder under a
// private keyring, Debian's chromium driven by playwright-core, and seeding through the
// bridge's public commands (never by writing tables).
import { spawn, type ChildProcess } from 'node:child_process'
import { appendFileSync, existsSync } from 'node:fs'
import { mkdir, mkdtemp, readdir, readFile, rm } from 'node:fs/promises'
import { tmpdir } from 'node:os'
import { join } from 'node:path'
import { fileURLToPath } from 'node:url'
import { chromium, type Browser, type Page, type Request } from 'playwright-core'

export const AKAR = fileURLToPath(new URL('..', import.meta.url))
export const FOLDER_TANGKAPAN = join(AKAR, 'build', 'screenshots')
const BATAS_MULAI_MS = 30_000

export interface Jembatan {
  readonly url: string
  readonly folderData: string
  /** Calls one command the way the page does: with the run's token, from no other origin. */
  invoke<T = unknown>(perintah: string, argumen?: Record<string, unknown>): Promise<T>
  /** What the next save or open dialog answers: a path, or null for a cancelled dialog. */
  aturDialog(perintah: 'plugin:dialog|save' | 'plugin:dialog|open', jawaban: string | null): Promise<void>
  /** The options each dialog was opened with, in order. */
  panggilanDialog(): Promise<Record<string, Record<string, unknown>[]>>
  berhenti(): Promise<void>
}

/** Pids of every live descendant of `pid`, read from /proc. */
async function keturunan(pid: number): Promise<number[]> {
  const anak = new Map<number, number[]>()
  for (const nama of await readdir('/proc')) {
    if (!/^\d+$/.test(nama)) continue
    try {
      const stat = await readFile(`/proc/${nama}/stat`, 'utf8')
      // The command name may hold spaces and parentheses; the fields after it do not.
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1])
      const daftar = anak.get(ppid) ?? []
      daftar.push(Number(nama))
      anak.set(ppid, daftar)
    } catch {
      /* the process ended while we looked */
    }
  }
  const hasil: number[] = []
  const antrean = [pid]
  while (antrean.length > 0) {
    for (const a of anak.get(antrean.shift()!) ?? []) {
      hasil.push(a)
      antrean.push(a)
    }
  }
  return hasil
}

async function adalahJembatan(pid: number): Promise<boolean> {
  try {
    const argumen = (await readFile(`/proc/${pid}/cmdline`, 'utf8')).split('\0')
    return argumen.some((a) => a === PROGRAM_JEMBATAN)
  } catch {
    return false
  }
}

function tungguKeluar(proses: ChildProcess, ms: number): Promise<boolean> {
  if (proses.exitCode !== null || proses.signalCode !== null) return Promise.resolve(true)
  return new Promise((selesai) => {
    const waktu = setTimeout(() => selesai(false), ms)
    proses.once('exit', () => {
      clearTimeout(waktu)
      selesai(true)
    })
  })
}

/** The bridge binary; LUMBIRA_E2E_JEMBATAN points elsewhere when debugging a build. */
const PROGRAM_JEMBATAN = process.env['LUMBIRA_E2E_JEMBATAN'] ?? join(AKAR, 'build', 'lumbira-jembatan')

/** A bridge on a fresh data folder, or on `folderData` (which it then leaves in place). */
export async function mulaiJembatan(pilihan: { folderData?: string } = {}): Promise<Jembatan> {
  const folderSendiri = pilihan.folderData === undefined
  const folderData = pilihan.folderData ?? (await mkdtemp(join(tmpdir(), 'lumbira-e2e-')))
  const proses = spawn(
    join(AKAR, 'scripts', 'with-keyring'),
    [PROGRAM_JEMBATAN, '--data', folderData, '--ui', join(AKAR, 'build', 'ui-dist')],
    { cwd: AKAR, stdio: ['ignore', 'pipe', 'pipe'], detached: true },
  )
  let galat = ''
  proses.stderr!.on('data', (d: Buffer) => {
    galat += d.toString()
  })

  const url = await new Promise<string>((selesai, gagal) => {
    let keluaran = ''
    const waktu = setTimeout(() => gagal(new Error(`lumbira-jembatan tidak siap dalam ${BATAS_MULAI_MS} ms.\n${galat}`)), BATAS_MULAI_MS)
    proses.stdout!.on('data', (d: Buffer) => {
      keluaran += d.toString()
      const cocok = /^LUMBIRA_JEMBATAN (\S+)\s*$/m.exec(keluaran)
      if (cocok) {
        clearTimeout(waktu)
        selesai(cocok[1]!)
      }
    })
    proses.once('exit', (kode) => {
      clearTimeout(waktu)
      gagal(new Error(`lumbira-jembatan berhenti (kode ${kode}) sebelum siap.\n${galat}`))
    })
  })

  const halaman = await (await fetch(url)).text()
  const token = /<meta name="lumbira-jembatan" content="([0-9a-f]+)"/.exec(halaman)?.[1]
  if (!token) throw new Error('index.html dari lumbira-jembatan tidak membawa token.')

  return {
    url,
    folderData,
    async invoke<T>(perintah: string, argumen: Record<string, unknown> = {}) {
      const jawab = await fetch(new URL('/invoke', url), {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', 'X-Lumbira-Token': token },
        body: JSON.stringify({ perintah, argumen }),
      })
      const isi = (await jawab.json()) as { hasil?: T; galat?: unknown }
      if ('galat' in isi) throw new Error(`${perintah}: ${String(isi.galat)}`)
      return isi.hasil as T
    },
    async aturDialog(perintah, jawaban) {
      const jawab = await fetch(new URL('/uji/dialog', url), {
        method: 'POST',
        headers: { 'Content-Type': 'application/json', 'X-Lumbira-Token': token },
        body: JSON.stringify({ perintah, jawaban }),
      })
      if (!jawab.ok) throw new Error(`aturDialog: HTTP ${jawab.status}`)
    },
    async panggilanDialog() {
      const jawab = await fetch(new URL('/uji/dialog/panggilan', url), {
        method: 'POST',
        headers: { 'X-Lumbira-Token': token },
      })
      return ((await jawab.json()) as { hasil: Record<string, Record<string, unknown>[]> }).hasil
    },
    async berhenti() {
      // Stop the bridge itself, so with-keyring runs its own clean-up (it stops the
      // keyring daemon it started and removes its private home); only if that hangs is
      // the whole process group ended.
      if (proses.exitCode === null && proses.signalCode === null) {
        for (const pid of await keturunan(proses.pid!)) {
          if (await adalahJembatan(pid)) {
            try {
              process.kill(pid, 'SIGTERM')
            } catch {
              /* already gone */
            }
          }
        }
        if (!(await tungguKeluar(proses, 10_000))) {
          try {
            process.kill(-proses.pid!, 'SIGKILL')
          } catch {
            /* already gone */
          }
          await tungguKeluar(proses, 5_000)
        }
      }
      if (folderSendiri) await rm(folderData, { recursive: true, force: true })
    },
  }
}

/** Debian's chromium; `bahasa` ("en-US") stands for a desktop in another language. */
export function bukaPeramban(pilihan: { bahasa?: string } = {}): Promise<Browser> {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: [
      '--disable-gpu',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      ...(pilihan.bahasa ? [`--lang=${pilihan.bahasa}`] : []),
    ],
  })
}

/**
 * Under `make test` (LUMBIRA_UJI_REKAM naming the recording folder) every console message of
 * the pages, for the secret scan: a page must not log a PIN or a code either.
 */
const FOLDER_REKAMAN = process.env['LUMBIRA_UJI_REKAM']
const KONSOL_REKAMAN =
  FOLDER_REKAMAN && existsSync(join(FOLDER_REKAMAN, '.rekaman-uji')) ? join(FOLDER_REKAMAN, `konsol-${process.pid}.log`) : null

/** A 1280 × 800 page that records script errors and failed requests for the test to check. */
export async function halamanBaru(peramban: Browser): Promise<{ halaman: Page; masalah: string[] }> {
  const halaman = await peramban.newPage({ viewport: { width: 1280, height: 800 } })
  pemantauTenang.set(halaman, pantauTenang(halaman))
  const masalah: string[] = []
  if (KONSOL_REKAMAN) {
    const berkas = KONSOL_REKAMAN
    halaman.on('console', (m) => appendFileSync(berkas, `${m.type()}: ${m.text()}\n`))
    halaman.on('pageerror', (e) => appendFileSync(berkas, `pageerror: ${e.message}\n`))
  }
  halaman.on('pageerror', (e) => masalah.push(`pageerror: ${e.message}`))
  halaman.on('console', (m) => {
    // Failed loads are reported with their address by the response handler below.
    if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) masalah.push(`console: ${m.text()}`)
  })
  halaman.on('response', (r) => {
    // Chromium asks for a favicon on its own; the desktop web view never does.
    if (r.status() >= 400 && new URL(r.url()).pathname !== '/favicon.ico') masalah.push(`HTTP ${r.status()}: ${r.url()}`)
  })
  return { halaman, masalah }
}

/** One command the page sent through the bridge, its arguments as the page wrote them. */
export interface PerintahTercatat {
  readonly perintah: string
  readonly argumen: string
}

/** Records, in order, every command the page sends to the bridge from now on. */
export function catatPerintah(halaman: Page): PerintahTercatat[] {
  const catatan: PerintahTercatat[] = []
  halaman.on('request', (r) => {
    if (r.method() !== 'POST' || new URL(r.url()).pathname !== '/invoke') return
    const isi = JSON.parse(r.postData() ?? '{}') as { perintah?: string; argumen?: unknown }
    catatan.push({ perintah: String(isi.perintah), argumen: JSON.stringify(isi.argumen ?? {}) })
  })
  return catatan
}

const keInvoke = (r: Request) => r.method() === 'POST' && new URL(r.url()).pathname === '/invoke'

/** Two drawn frames and a task in the page: what an answer set off has been shown by then. */
export const setelahDuaBingkai = (halaman: Page) =>
  halaman.evaluate(() => new Promise<void>((r) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r)))))

const pemantauTenang = new WeakMap<Page, () => Promise<void>>()

/**
 * Resolves once every command the page sent has its answer and none follows through two
 * drawn frames, so a read that an answer sets off is sent (and waited for) before it
 * resolves. Pages from `halamanBaru` are followed from their start.
 */
export function tungguTenang(halaman: Page): Promise<void> {
  let tunggu = pemantauTenang.get(halaman)
  if (!tunggu) pemantauTenang.set(halaman, (tunggu = pantauTenang(halaman)))
  return tunggu()
}

function pantauTenang(halaman: Page): () => Promise<void> {
  let dikirim = 0
  let dijawab = 0
  let bangunkan: (() => void) | null = null
  halaman.on('request', (r) => {
    if (keInvoke(r)) dikirim++
  })
  const jawab = (r: Request) => {
    if (!keInvoke(r)) return
    dijawab++
    bangunkan?.()
  }
  halaman.on('requestfinished', jawab)
  halaman.on('requestfailed', jawab)
  return async () => {
    for (;;) {
      if (dijawab < dikirim) {
        await new Promise<void>((r) => (bangunkan = r))
        bangunkan = null
        continue
      }
      const sebelum = dikirim
      await setelahDuaBingkai(halaman)
      if (dikirim === sebelum && dijawab === dikirim) return
    }
  }
}

/** "perintah argumen" of each call among `perintah` that was sent more than once alike. */
export function dimintaUlang(catatan: readonly PerintahTercatat[], perintah: readonly string[]): string[] {
  const hitung = new Map<string, number>()
  for (const c of catatan) {
    if (!perintah.includes(c.perintah)) continue
    const kunci = `${c.perintah} ${c.argumen}`
    hitung.set(kunci, (hitung.get(kunci) ?? 0) + 1)
  }
  return [...hitung].filter(([, n]) => n > 1).map(([kunci, n]) => `${kunci} ×${n}`)
}

export async function simpanTangkapan(halaman: Page, nama: string) {
  await mkdir(FOLDER_TANGKAPAN, { recursive: true })
  const path = join(FOLDER_TANGKAPAN, nama)
  // Let the colour transitions of a theme switch (and any other finite animation) finish
  // before the picture is taken.
  await halaman.evaluate(() =>
    Promise.all(
      document
        .getAnimations()
        .filter((a) => a.effect?.getComputedTiming().endTime !== Infinity)
        .map((a) => a.finished.catch(() => undefined)),
    ),
  )
  await halaman.screenshot({ path })
  return path
}

/** A first-run record of a plain public primary school, as the setup page would send it. */
export function contohSetupAwal(tahunAktif: number) {
  return {
    sekolah: {
      npsn: '20212345',
      nama: 'SD Negeri 1 Sukamaju',
      bentuk: 'SD',
      status: 'negeri',
      alamat: 'Jl. Merdeka No. 10',
      desa: 'Sukamaju',
      kodeKecamatan: '32.04.05',
      kecamatan: 'Cileunyi',
      kodeKabkota: '32.04',
      kabupaten: 'Kabupaten Bandung',
      kodeProvinsi: '32',
      provinsi: 'Jawa Barat',
    },
    pemda: {
      tingkat: 'kabupaten',
      kodeWilayah: '32.04',
      namaPemda: 'Pemerintah Kabupaten Bandung',
      namaDinas: 'Dinas Pendidikan',
      kotaTtd: 'Bandung',
    },
    pejabat: [
      { peran: 'kepala_sekolah', nama: 'Siti Aminah', jabatan: 'Kepala Sekolah', berlakuMulai: `${tahunAktif}-01-01` },
      { peran: 'bendahara', nama: 'Budi Santoso', jabatan: 'Bendahara BOSP', berlakuMulai: `${tahunAktif}-01-01` },
    ],
    pengaturan: { tahunAktif, kertas: 'A4', tempatTtd: 'Bandung', sumberDana: 'BOSP Reguler' },
  }
}
