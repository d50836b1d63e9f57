// Where a page keeps its place: the fund source and month a treasurer works on travel in
// the address (the hash route's query), so the way back from another page, a reload and
// the back button all land on the same book.
import type { LocationQuery, RouteLocationNormalizedLoaded, RouteLocationRaw, Router } from 'vue-router'

/** A positive whole number from a query value (the first one when repeated), else null. */
export function angkaQuery(q: unknown): number | null {
  const teks = Array.isArray(q) ? q[0] : q
  if (typeof teks !== 'string' || !/^\d{1,9}$/.test(teks)) return null
  const n = Number(teks)
  return n > 0 ? n : null
}

/** A month 1..12 from a query value, else null. */
export function bulanQuery(q: unknown): number | null {
  const n = angkaQuery(q)
  return n !== null && n <= 12 ? n : null
}

/** The query keys of a fund and a month; a key without a value is left out. */
export function queryBuku(dana: number | null, bulan: number | null): Record<string, string> {
  const q: Record<string, string> = {}
  if (dana !== null) q['dana'] = String(dana)
  if (bulan !== null) q['bulan'] = String(bulan)
  return q
}

/** The cash book of a fund source and month on the Transaksi page. */
export function keTransaksi(dana: number | null, bulan: number | null): RouteLocationRaw {
  return { path: '/transaksi', query: queryBuku(dana, bulan) }
}

function querySama(query: LocationQuery, isi: Readonly<Record<string, string>>): boolean {
  return Object.entries(isi).every(([kunci, nilai]) => query[kunci] === nilai)
}

/**
 * Writes these keys into the shown route's query, keeping its other keys. A replace, not a
 * push: the back button leaves the page instead of stepping through every choice made on it.
 */
export function tulisQuery(router: Router, route: RouteLocationNormalizedLoaded, isi: Readonly<Record<string, string>>): void {
  if (!querySama(route.query, isi)) void router.replace({ query: { ...route.query, ...isi } })
}
