// Hostile text through every registered template: each text of the fixture year (school,
// local government, officials, settings, fund, plan, book rows, SPJ records, numbers of
// letters) replaced by one hostile text at a time, all documents in one bundle, laid out by
// Chromium's print engine on A4 and F4 and held against the same bundle with plain text:
// nothing runs, nothing is made of the text, the text shows as it is, nothing passes the
// printable width of its page and no document grows out of bounds.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser } from 'playwright-core'
import { konteksContoh, type KonteksCetak } from '../ui/print/konteks'
import { bungkusDokumen } from '../ui/print/mesin'
import { ambilTemplat, semuaTemplat } from '../ui/print/template'
import { bukuTahunContoh, potongBuku } from '../ui/print/uji/buku'
import { tahunContoh } from '../ui/print/uji/tahun'
import { bukaPeramban } from './bantuan'
import { gambarHalaman, periksaBundel, racuni, TEKS_BERBAHAYA, TEKS_POLOS, type TemuanBerbahaya } from './cetak'
import { dokumenKas, dokumenLaporan, dokumenSpj, konteksDokumen, maret } from './dokumenCetak'

let peramban: Browser

beforeAll(async () => {
  peramban = await bukaPeramban()
})
afterAll(async () => {
  await peramban?.close()
})

const bukuTahun = bukuTahunContoh()
const semuaDokumen: readonly { readonly id: string; readonly data: unknown; readonly swasta?: boolean }[] = [
  ...dokumenLaporan(tahunContoh()),
  ...dokumenKas({ maret: potongBuku(bukuTahun, maret.mulai, maret.selesai), sdMaret: potongBuku(bukuTahun, '2026-01-01', maret.selesai) }),
  ...dokumenSpj(),
]

/** The documents looked at as paper, by the page their section starts on. */
const DILIHAT = ['lap.bku', 'lap.rekap-bmd-aset', 'spj.kuitansi', 'spj.daftar-honor', 'spj.rincian-tagihan']

/** Every document of the fixtures in one bundle, every text of it and of its context replaced by `teks`. */
function bundel(kertas: 'A4' | 'F4', teks: string): string {
  const { fontPt: _, ...pengaturan } = konteksContoh.pengaturan
  const k: KonteksCetak = {
    ...konteksContoh,
    sekolah: { ...konteksContoh.sekolah, logoSekolah: 'logo', logoPemda: 'logo' },
    pengaturan: { ...pengaturan, kertas, watermark: 'SALINAN' },
  }
  const bagian = semuaDokumen.map((d) => {
    const t = ambilTemplat(d.id)
    return { html: t.render(racuni(konteksDokumen(d, k), teks), racuni(d.data, teks)), orientasi: t.orientasi }
  })
  return bungkusDokumen(racuni(k, teks), bagian, teks)
}

it('covers every registered template', () => {
  expect(semuaDokumen.map((d) => d.id).sort()).toEqual(semuaTemplat.map((t) => t.id).sort())
})

/** Runs `kerja` over `daftar` with at most `batas` at a time, results in order. */
async function bergiliran<A, B>(daftar: readonly A[], batas: number, kerja: (a: A) => Promise<B>): Promise<B[]> {
  const hasil: B[] = new Array(daftar.length)
  let berikut = 0
  await Promise.all(
    Array.from({ length: batas }, async () => {
      while (berikut < daftar.length) {
        const i = berikut++
        hasil[i] = await kerja(daftar[i]!)
      }
    }),
  )
  return hasil
}

const TEKS = Object.entries(TEKS_BERBAHAYA)

/**
 * The pages a document may take with `teks` in every field: each field grows by the lines
 * the text takes, so a short text may add a page and the word of 300 letters a few; a
 * column squeezed to a letter a line takes far more.
 */
const batasHalaman = (halamanPolos: number, teks: string) => (teks.length > 200 ? 8 : 2) * halamanPolos + (teks.length > 200 ? 4 : 1)

describe.each(['A4', 'F4'] as const)('on %s paper', (kertas) => {
  let polos: TemuanBerbahaya
  const temuan = new Map<string, TemuanBerbahaya>()

  // The bundles are laid out side by side in one browser: each takes seconds of print layout.
  beforeAll(async () => {
    const semua = await bergiliran([['polos', TEKS_POLOS] as const, ...TEKS], 4, ([nama, teks]) =>
      periksaBundel(peramban, bundel(kertas, teks), teks, kertas, `berbahaya-${nama}-${kertas}`),
    )
    polos = semua[0]!
    TEKS.forEach(([nama], i) => temuan.set(nama, semua[i + 1]!))
  }, 180_000)

  it('prints the plain bundle inside the page width, every document showing the text', () => {
    expect(polos.skrip).toEqual([])
    expect(polos.lewatDokumen).toEqual([])
    const masalah = polos.bagian.flatMap((b, i) => [
      ...b.lewatLebar.slice(0, 3).map((l) => `${semuaDokumen[i]!.id}: ${l}`),
      ...(b.kemunculan > 0 ? [] : [`${semuaDokumen[i]!.id}: no text shows`]),
      ...(b.halaman > 0 ? [] : [`${semuaDokumen[i]!.id}: no page`]),
    ])
    expect(masalah).toEqual([])
  })

  it.each(TEKS)('%s: runs nothing, makes nothing, shows the text and keeps the layout', async (nama, teks) => {
    const t = temuan.get(nama)!
    expect(t.skrip).toEqual([])
    expect(t.atributOn).toEqual([])
    expect(t.tagDokumen).toBe(polos.tagDokumen)
    expect(t.bagian).toHaveLength(polos.bagian.length)
    const masalah = [...t.lewatDokumen, ...t.bagian.flatMap((b, i) => {
      const id = semuaDokumen[i]!.id
      const p = polos.bagian[i]!
      return [
        ...(b.tag === p.tag ? [] : [`${id}: elements ${b.tag} instead of ${p.tag}`]),
        ...(b.kemunculan === p.kemunculan ? [] : [`${id}: the text shows ${b.kemunculan} times instead of ${p.kemunculan}`]),
        ...b.lewatLebar.slice(0, 3).map((l) => `${id}: ${l}`),
        ...(b.halaman >= p.halaman && b.halaman <= batasHalaman(p.halaman, teks) ? [] : [`${id}: ${b.halaman} pages instead of ${p.halaman}`]),
      ]
    })]
    expect(masalah).toEqual([])
    expect(t.teksPdf).toContain(teks.toLowerCase().replace(/\s+/g, ''))
    if (nama === 'kataPanjang' || (kertas === 'A4' && (nama === 'namaPanjang' || nama === 'gambar'))) {
      let halaman = 1
      for (const [i, d] of semuaDokumen.entries()) {
        if (DILIHAT.includes(d.id)) await gambarHalaman(t.berkas, `cetak-berbahaya-${nama}-${d.id.replace('.', '-')}-${kertas}`, halaman)
        halaman += t.bagian[i]!.halaman
      }
    }
  })
})
