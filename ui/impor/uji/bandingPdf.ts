// What the two PDF readers' benchmarks share: the reader and pdf.js's own floor timed in
// alternation (their order swapped every round), a line of figures for people and the
// summary line `make bench` gathers. On a busy machine the least times swing by a third
// from run to run, as other load comes and goes; the two runs of one round share the load
// of their moment, so the median of the rounds' own ratios is the figure compared.
/// <reference types="node" />
import { bukaPdf, type PdfJs } from '../pdfjs'

export interface HasilBanding {
  readonly lantai: readonly number[]
  readonly pembaca: readonly number[]
}

/**
 * pdf.js's own extraction: the document opened the way the readers open it and every page's
 * text content taken once, with its operator list first when the reader needs that too.
 */
export async function lantaiPdfJs(pdfjs: PdfJs, bytes: Uint8Array, denganOperator: boolean): Promise<void> {
  const tugas = bukaPdf(pdfjs, bytes)
  const dokumen = await tugas.promise
  for (let n = 1; n <= dokumen.numPages; n++) {
    const page = await dokumen.getPage(n)
    if (denganOperator) await page.getOperatorList()
    await page.getTextContent()
    page.cleanup()
  }
  await tugas.destroy()
}

async function ukur(f: () => Promise<unknown>): Promise<number> {
  const t = performance.now()
  await f()
  return performance.now() - t
}

/** Two warm-up rounds, then `ronde` rounds of floor and reader in turns. */
export async function bandingkan(
  lantai: () => Promise<unknown>,
  pembaca: () => Promise<unknown>,
  ronde = 24,
): Promise<HasilBanding> {
  const hasil = { lantai: [] as number[], pembaca: [] as number[] }
  for (let i = 0; i < ronde + 2; i++) {
    const dulu = i % 2 === 0
    const a = dulu ? await ukur(lantai) : 0
    const b = await ukur(pembaca)
    const a2 = dulu ? a : await ukur(lantai)
    if (i >= 2) {
      hasil.lantai.push(a2)
      hasil.pembaca.push(b)
    }
  }
  return hasil
}

const median = (x: readonly number[]) => [...x].sort((p, q) => p - q)[x.length >> 1]!

/**
 * The figures in words, then `BANDING<TAB>name<TAB>reader ms<TAB>floor ms<TAB>target<TAB>ratio<TAB>least<TAB>greatest`
 * on standard output: the floor's median, the reader's as that median times the median of the
 * paired ratios, then that ratio and the least and greatest of them.
 */
export function laporkan(nama: string, h: HasilBanding, target: number, tambahan = ''): void {
  const minL = Math.min(...h.lantai)
  const minP = Math.min(...h.pembaca)
  const rasioPasangan = h.pembaca.map((p, i) => p / h.lantai[i]!)
  const rasio = median(rasioPasangan)
  console.log(
    `${nama}, ${h.lantai.length} alternating rounds: pdf.js floor median ${median(h.lantai).toFixed(1)} ms ` +
      `(min ${minL.toFixed(1)}), reader median ${median(h.pembaca).toFixed(1)} ms (min ${minP.toFixed(1)}), ` +
      `median of paired ratios ${rasio.toFixed(3)} (ratio of medians ${(median(h.pembaca) / median(h.lantai)).toFixed(3)}, ` +
      `of minima ${(minP / minL).toFixed(3)})` +
      tambahan,
  )
  // Written past Vitest's console capture, so the line starts the line as the summary expects.
  const lantai = median(h.lantai)
  const rentang = `${Math.min(...rasioPasangan).toFixed(3)}\t${Math.max(...rasioPasangan).toFixed(3)}`
  process.stdout.write(
    `BANDING\t${nama}\t${(lantai * rasio).toFixed(3)}\t${lantai.toFixed(3)}\t${target}\t${rasio.toFixed(3)}\t${rentang}\n`,
  )
}
