// Calendar probe of the window test: what the web view's date picker does with the
// budget-year bounds of the date field. The page is one big button; the test clicks it
// (a real click, which showPicker needs), and presses Return in the picker. The fragment
// says how the field opens its picker: "#kosong" with min and max only, "#isi" also with
// a value in the budget year, as the date field does when it holds no date.
const TAHUN = 2024
const kirim = async (perintah, argumen = {}) =>
  JSON.parse(await window.webkit.messageHandlers.lumbira.postMessage(JSON.stringify({ perintah, argumen })))

const pemilih = document.getElementById('pemilih')
pemilih.min = `${TAHUN}-01-01`
pemilih.max = `${TAHUN}-12-31`
const cara = location.hash.slice(1) || 'kosong'
pemilih.addEventListener('change', () => void kirim('uji_lapor_kalender', { tahap: 'dipilih', cara, nilai: pemilih.value }))
document.getElementById('buka').addEventListener('click', () => {
  // As the date field's awalKalender: today's day in the budget year.
  const d = new Date()
  const hari = Math.min(d.getDate(), new Date(TAHUN, d.getMonth() + 1, 0).getDate())
  const dua = (n) => String(n).padStart(2, '0')
  pemilih.value = cara === 'isi' ? `${TAHUN}-${dua(d.getMonth() + 1)}-${dua(hari)}` : ''
  let galat = null
  try {
    pemilih.showPicker()
  } catch (e) {
    galat = String(e)
  }
  void kirim('uji_lapor_kalender', { tahap: 'dibuka', cara, galat })
})
await kirim('uji_lapor_kalender', { tahap: 'siap', cara, jenis: pemilih.type, adaPemilih: 'showPicker' in HTMLInputElement.prototype })
