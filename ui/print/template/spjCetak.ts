// Printing the documents of an SPJ: each document carries its own date (the order letter
// its order date, the receipt its payment date, …), and is signed by the officials in
// office on that date, so each distinct date gets its own print context, loaded once.
import type { KonteksCetak } from '../konteks'
import { bungkusDokumen, type BagianDokumen } from '../mesin'
import type { DaftarHonor, KuitansiHonor, KunciTanggalDok, TransaksiSPJ } from '../honor'
import { tanggalDokumen } from '../blokSpj'
import { ambilTemplat, type EntriBundel } from './index'

const JENIS_TANGGAL: Readonly<Record<string, KunciTanggalDok>> = {
  'spj.dokumen-perencanaan': 'perencanaan',
  'spj.surat-pesanan': 'pesanan',
  'spj.surat-balasan': 'balasan',
  'spj.faktur': 'faktur',
  'spj.ba-pemeriksaan-penerimaan': 'pemeriksaan',
  'spj.spk': 'spk',
  'spj.hasil-pemeriksaan': 'pemeriksaan',
  'spj.ba-serah-terima': 'serahTerima',
  'spj.kuitansi': 'bayar',
  'spj.bukti-kas-pengeluaran': 'bayar',
  'spj.daftar-upah': 'bayar',
  'spj.daftar-rincian-kuitansi': 'bayar',
  'spj.rincian-tugas': 'bayar',
  'spj.rincian-tagihan': 'bayar',
}

/** The date a document of an SPJ is dated and signed on. */
export function tanggalTemplatSpj(id: string, data: unknown): string {
  if (id === 'spj.kuitansi-honor' || id === 'spj.daftar-honor') return (data as KuitansiHonor | DaftarHonor).tanggal
  const spj = data as TransaksiSPJ
  if (id === 'spj.surat-tugas' || id === 'spj.sppd') return spj.perjalanan?.tglBerangkat ?? spj.tanggal
  const jenis = JENIS_TANGGAL[id]
  return jenis ? tanggalDokumen(spj, jenis) : spj.tanggal
}

export type MuatKonteks = (tanggal: string) => Promise<KonteksCetak>

/** A context loader that asks once per date; a failed load is asked again next time. */
export function konteksPerTanggal(muat: MuatKonteks): MuatKonteks {
  const simpanan = new Map<string, Promise<KonteksCetak>>()
  return (tanggal) => {
    let k = simpanan.get(tanggal)
    if (!k) {
      k = muat(tanggal)
      simpanan.set(tanggal, k)
      k.catch(() => simpanan.delete(tanggal))
    }
    return k
  }
}

/**
 * Every entry rendered with the context of its own document date, into one document; the
 * paper and watermark come from the context of the first entry. An error of any template
 * stops it all, with the template's message.
 */
export async function renderBundelBertanggal(muat: MuatKonteks, entri: readonly EntriBundel[], judul = 'Bundel SPJ'): Promise<string> {
  if (entri.length === 0) throw new Error('Tidak ada dokumen yang dipilih.')
  const konteks = await Promise.all(entri.map((x) => muat(tanggalTemplatSpj(x.id, x.data))))
  const bagian: BagianDokumen[] = entri.map((x, i) => {
    const t = ambilTemplat(x.id)
    return { html: t.render(konteks[i]!, x.data), orientasi: t.orientasi }
  })
  return bungkusDokumen(konteks[0]!, bagian, judul)
}

/** The documents of one SPJ titled after its receipt number and description, each on its own date. */
export function renderSpjBertanggal(muat: MuatKonteks, spj: TransaksiSPJ, ids: readonly string[]): Promise<string> {
  return renderBundelBertanggal(
    muat,
    ids.map((id) => ({ id, data: spj })),
    `SPJ ${spj.noBukti} - ${spj.uraian}`,
  )
}
