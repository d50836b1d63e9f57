import { describe, expect, it } from 'vitest'
import { htmlLembarKodePemulihan } from './lembarKodePemulihan'

describe('recovery code sheet', () => {
  it('escapes the school line and dates the print in the long form', () => {
    const html = htmlLembarKodePemulihan({
      kode: 'ABCD-EFGH-JKMN-PQRS-TUVW-XYZ2',
      sekolah: 'SD <Negeri> "1" & Co (NPSN 20212345)',
      tanggal: '2026-03-07',
    })
    expect(html).toContain('SD &lt;Negeri&gt; &quot;1&quot; &amp; Co (NPSN 20212345)')
    expect(html).not.toContain('<Negeri>')
    expect(html).toContain('<div class="kode">ABCD-EFGH-JKMN-PQRS-TUVW-XYZ2</div>')
    expect(html).toContain('Dicetak: 7 Maret 2026')
    expect(html).toContain('<title>Kode Pemulihan Lumbira</title>')
    expect(html).toContain('@page { size: A4; margin: 25mm; }')
    // Kept apart from the PIN's own recovery code, which it is easily taken for.
    expect(html).toContain('Kode ini <b>bukan</b> kode pemulihan PIN.')
    // What is true wherever it runs: no system named that the school may not have.
    expect(html).toContain('(mis. setelah sistem operasi diinstal ulang atau ganti laptop)')
    expect(html).not.toContain('Windows')
  })
})
