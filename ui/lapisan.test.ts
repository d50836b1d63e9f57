// @vitest-environment node
/// <reference types="node" />
// The floors of the front end run one way: the command clients in api sit over the
// formatting helpers and know nothing of the readers, the print code, the components, the
// pages or the shell above them; the shell is the top floor, which nothing below it imports
// (what pages share with the frame lives in komponen); and only the clients talk to the
// back end, so every command has one client, one wire form and one place to mock.
import { readdirSync, readFileSync } from 'node:fs'
import { dirname, join, posix, relative, sep } from 'node:path'
import { fileURLToPath } from 'node:url'
import { describe, expect, it } from 'vitest'

const AKAR = dirname(fileURLToPath(import.meta.url))

/** The floors above the command clients. */
const ATAS = ['impor', 'print', 'komponen', 'pages', 'shell']

/** Per low floor, the floors above it that it may not import. */
const TERLARANG: Readonly<Record<string, readonly string[]>> = {
  format: ['api', ...ATAS],
  api: ATAS,
  data: ['shell'],
  impor: ['shell'],
  print: ['shell'],
  komponen: ['pages', 'shell'],
  pages: ['shell'],
}

/** A call of the bridge, generic or not: `invoke(`, `invoke<T>(`. */
const PANGGIL_INVOKE = /\binvoke\s*(?:<[^>]*>)?\s*\(/

/** Static, re-exported, side-effect and dynamic imports of a TS or Vue file. */
const IMPOR = /(?:\bfrom\s*|\bimport\s*\(\s*|^\s*import\s+)['"]([^'"]+)['"]/gm

interface Berkas {
  /** Path below ui, with forward slashes. */
  readonly jalur: string
  readonly isi: string
}

function berkasUi(dir = AKAR): Berkas[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((e) => {
    const penuh = join(dir, e.name)
    if (e.isDirectory()) return e.name === 'node_modules' ? [] : berkasUi(penuh)
    if (!/\.(ts|vue)$/.test(e.name)) return []
    return [{ jalur: relative(AKAR, penuh).split(sep).join('/'), isi: readFileSync(penuh, 'utf8') }]
  })
}

/** Every break of the two rules, as "file: what", in file order. */
function pelanggaran(berkas: readonly Berkas[]): string[] {
  const hasil: string[] = []
  for (const { jalur, isi } of berkas) {
    const lantai = jalur.split('/')[0]!
    if (lantai !== 'api' && PANGGIL_INVOKE.test(isi)) hasil.push(`${jalur}: calls invoke outside api`)
    const terlarang = TERLARANG[lantai] ?? []
    for (const [, spesifier] of isi.matchAll(IMPOR)) {
      if (!spesifier!.startsWith('.')) continue
      const tujuan = posix.normalize(posix.join(posix.dirname(jalur), spesifier!))
      if (terlarang.includes(tujuan.split('/')[0]!)) hasil.push(`${jalur}: imports ${tujuan}`)
    }
  }
  return hasil
}

describe('front-end layers', () => {
  it('finds every kind of break in a small tree', () => {
    const contoh: Berkas[] = [
      { jalur: 'api/baik.ts', isi: "import { invoke } from './jembatan'\nimport type { X } from '../format/angka'\ninvoke<null>('a')" },
      { jalur: 'api/naik.ts', isi: "import { teksRp } from '../print/format'\nexport { y } from '../pages/z'" },
      { jalur: 'api/lambat.ts', isi: "const m = await import('../print/mesin')" },
      { jalur: 'print/cetak.ts', isi: "import { invoke } from '../api/jembatan'\ninvoke<null>('plugin:cetak|dokumen', {})" },
      { jalur: 'pages/Halaman.vue', isi: '<script setup lang="ts">\nawait invoke (\'x\')\n</script>' },
      { jalur: 'pages/boleh.ts', isi: "import { ambil } from '../api/cetak'\nconst invokeTiruan = 1" },
      { jalur: 'format/angka.ts', isi: "import type { Kas } from '../api/transaksi'\nimport { a } from './lain'" },
      { jalur: 'api/sekolah.ts', isi: "import Tombol from '../komponen/Tombol.vue'" },
      { jalur: 'pages/master/Tab.vue', isi: "import { useToast } from '../../shell/toast'\nimport { b } from '../../komponen/toast'" },
      { jalur: 'print/muat.ts', isi: "const r = await import('../shell/router')" },
      { jalur: 'komponen/Kartu.vue', isi: "import Dialog from '../pages/x/Dialog.vue'\nimport ikon from './aset/ikon-128.png'" },
      { jalur: 'shell/App.vue', isi: "import { useToast } from '../komponen/toast'\nimport L from '../pages/kunci/L.vue'" },
    ]
    expect(pelanggaran(contoh)).toEqual([
      'api/naik.ts: imports print/format',
      'api/naik.ts: imports pages/z',
      'api/lambat.ts: imports print/mesin',
      'print/cetak.ts: calls invoke outside api',
      'pages/Halaman.vue: calls invoke outside api',
      'format/angka.ts: imports api/transaksi',
      'api/sekolah.ts: imports komponen/Tombol.vue',
      'pages/master/Tab.vue: imports shell/toast',
      'print/muat.ts: imports shell/router',
      'komponen/Kartu.vue: imports pages/x/Dialog.vue',
    ])
  })

  it('holds in the tree: no floor imports one above it, and only api calls invoke', () => {
    // This file's own examples hold the calls it looks for.
    const semua = berkasUi().filter((b) => b.jalur !== 'lapisan.test.ts')
    expect(semua.filter((b) => b.jalur.startsWith('api/')).length).toBeGreaterThan(0)
    expect(pelanggaran(semua)).toEqual([])
  })
})
