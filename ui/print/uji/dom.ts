// Reading rendered documents in the unit tests: the body of an HTML section and its text as
// a reader sees it, the pieces of neighbouring elements apart.

export const dok = (html: string) => new DOMParser().parseFromString(`<body>${html}</body>`, 'text/html').body

export function teks(el: Element | null | undefined): string {
  if (!el) return ''
  const potongan: string[] = []
  const jalan = el.ownerDocument.createTreeWalker(el, NodeFilter.SHOW_TEXT)
  while (jalan.nextNode()) potongan.push(jalan.currentNode.textContent ?? '')
  return potongan.join(' ').replace(/\s+/g, ' ').replace(/ ([:,])/g, '$1').trim()
}

/** The rows of a table's own bodies, without the closing rows that carry what follows the table. */
export const barisBadan = (tabel: Element) => [...tabel.querySelectorAll(':scope > tbody > tr:not(.baris-penutup)')]

/** The cells of the body rows of the i-th grid table. */
export const barisGrid = (body: HTMLElement, i = 0) => barisBadan(body.querySelectorAll('table.grid')[i]!).map((tr) => [...tr.children].map((td) => teks(td)))
