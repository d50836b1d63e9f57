// Master Data, the officials' history and the settings dialog against a real back end,
// with one school set up through the public first-run command.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser, Page } from 'playwright-core'
import { bukaPeramban, halamanBaru, mulaiJembatan, simpanTangkapan, tungguTenang, type Jembatan } from './bantuan'

const tahun = new Date().getFullYear()

function sekolahWoha() {
  return {
    sekolah: {
      npsn: '50201234',
      nama: 'SD NEGERI 1 WOHA',
      bentuk: 'SD',
      status: 'negeri',
      alamat: 'Jl. Lintas Sumbawa No. 5',
      kodeKecamatan: '52.06.03',
      kecamatan: 'Woha',
      kodeKabkota: '52.06',
      kabupaten: 'Kabupaten Bima',
      kodeProvinsi: '52',
      provinsi: 'Nusa Tenggara Barat',
    },
    pemda: {
      tingkat: 'kabupaten',
      kodeWilayah: '52.06',
      namaPemda: 'PEMERINTAH KABUPATEN BIMA',
      namaDinas: 'DINAS PENDIDIKAN DAN KEBUDAYAAN',
      kotaTtd: 'Bima',
    },
    pejabat: [
      { peran: 'kepala_sekolah', nama: 'Hj. Siti Aminah, S.Pd.', nip: '196801011990032001', jabatan: 'Kepala Sekolah', berlakuMulai: `${tahun}-01-01` },
      { peran: 'bendahara', nama: 'Budi Santoso', jabatan: 'Bendahara BOSP', berlakuMulai: `${tahun}-01-01` },
    ],
    pengaturan: { tahunAktif: tahun, kertas: 'F4', tempatTtd: 'Woha', sumberDana: 'BOS Reguler' },
  }
}

let peramban: Browser
let jembatan: Jembatan

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
  await jembatan.invoke('simpan_setup_awal', { data: sekolahWoha() })
})
afterAll(async () => {
  await jembatan?.berhenti()
  await peramban?.close()
})

async function buka(path: string): Promise<{ halaman: Page; masalah: string[] }> {
  const h = await halamanBaru(peramban)
  await h.halaman.goto(`${jembatan.url}#${path}`)
  return h
}

function kartuPeran(halaman: Page, peran: string) {
  return halaman.locator(`.kartu-peran[data-peran="${peran}"]`)
}

describe('Master Data', () => {
  it('opens the tab the query names, the profile tab for anything else, and reads well on every tab', async () => {
    const { halaman, masalah } = await buka('/master?tab=pegawai')
    await halaman.getByRole('tab', { name: 'Pegawai', selected: true }).waitFor()
    await halaman.getByText('Belum ada pegawai. Klik + Tambah Pegawai.').waitFor()

    await halaman.goto(`${jembatan.url}#/master?tab=tidak-ada`)
    await halaman.getByRole('tab', { name: 'Profil Sekolah', selected: true }).waitFor()

    const tunggu: Record<string, () => Promise<unknown>> = {
      profil: () => halaman.getByRole('button', { name: 'Simpan Profil' }).waitFor(),
      pemda: () => halaman.getByRole('button', { name: 'Simpan Data Pemda' }).waitFor(),
      pejabat: () => halaman.getByText('Pejabat Dinas & BUD').waitFor(),
      'tim-bosp': () => halaman.getByRole('button', { name: 'Simpan SK Tim BOSP' }).waitFor(),
      'sumber-dana': () => halaman.getByRole('tabpanel').waitFor(),
      penyedia: () => halaman.getByText('Belum ada penyedia. Klik + Tambah Penyedia.').waitFor(),
      pegawai: () => halaman.getByText('Belum ada pegawai. Klik + Tambah Pegawai.').waitFor(),
    }
    for (const [id, siap] of Object.entries(tunggu)) {
      await halaman.locator(`#tab-${id}`).click()
      await halaman.waitForFunction((t) => new URLSearchParams(location.hash.split('?')[1]).get('tab') === t, id)
      await siap()
      await tungguTenang(halaman)
      await simpanTangkapan(halaman, `master-${id}.png`)
    }
    // The profile form came back with its values filled in from the back end.
    await halaman.locator('#tab-profil').click()
    expect(await halaman.locator('#profil-nama').inputValue()).toBe('SD NEGERI 1 WOHA')
    expect(await halaman.locator('#wilayah-kecamatan').inputValue()).toBe('52.06.03')
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('records a successor, corrects and deletes entries with the back end’s answers', async () => {
    const { halaman, masalah } = await buka('/master?tab=pejabat')
    const kepala = kartuPeran(halaman, 'kepala_sekolah')
    await kepala.getByText('Hj. Siti Aminah, S.Pd.').waitFor()
    await kepala.getByText('Menjabat').waitFor()

    // A successor on the date the current head started is refused by the back end; the
    // dialog keeps what was typed.
    await kepala.getByRole('button', { name: 'Ganti Pejabat' }).click()
    const dialog = halaman.getByRole('dialog')
    await dialog.getByRole('heading', { name: 'Ganti Pimpinan Satuan Pendidikan' }).waitFor()
    expect(await halaman.locator('#pejabat-jabatan').inputValue()).toBe('Kepala Sekolah')
    await halaman.locator('#pejabat-nama').fill('Drs. Ahmad Yani')
    await halaman.locator('#pejabat-nip').fill('19700202 199503 1 002')
    await dialog.getByLabel('Mulai menjabat').fill(`01-01-${tahun}`)
    await dialog.getByRole('button', { name: 'Simpan' }).click()
    await dialog
      .getByText(`Sudah ada pimpinan satuan pendidikan yang mulai menjabat pada tanggal ${tahun}-01-01.`)
      .waitFor()
    expect(await halaman.locator('#pejabat-nama').inputValue()).toBe('Drs. Ahmad Yani')

    await dialog.getByLabel('Mulai menjabat').fill(`01/07/${tahun}`)
    await dialog.getByRole('button', { name: 'Simpan' }).click()
    await halaman.getByText('Pejabat baru dicatat').waitFor()
    await kepala.getByText('Drs. Ahmad Yani').waitFor()
    let daftar = await jembatan.invoke<{ id: number; peran: string; nama: string; nip: string | null }[]>('daftar_pejabat')
    const baru = daftar.find((p) => p.nama === 'Drs. Ahmad Yani')!
    expect(baru).toMatchObject({ peran: 'kepala_sekolah', nip: '197002021995031002' })

    // A correction changes the entry in place.
    const entriBaru = kepala.locator('li', { hasText: 'Ahmad Yani' })
    await entriBaru.getByRole('button', { name: 'Perbaiki' }).click()
    await dialog.getByRole('heading', { name: 'Perbaiki Data Pimpinan Satuan Pendidikan' }).waitFor()
    await dialog.getByText('Perubahan ini juga mengubah dokumen lama').waitFor()
    await simpanTangkapan(halaman, 'master-pejabat-perbaiki.png')
    await halaman.locator('#pejabat-nama').fill('Drs. H. Ahmad Yani, M.Pd.')
    await dialog.getByRole('button', { name: 'Simpan' }).click()
    await halaman.getByText('Data pejabat diperbaiki').waitFor()
    await kepala.getByText('Drs. H. Ahmad Yani, M.Pd.').waitFor()
    await simpanTangkapan(halaman, 'master-pejabat-riwayat.png')

    // The only treasurer cannot go; the back end's refusal shows as a failure toast.
    const bendahara = kartuPeran(halaman, 'bendahara')
    await bendahara.getByRole('button', { name: 'Hapus' }).click()
    await halaman.getByRole('dialog').getByText('Entri Budi Santoso (mulai 1 Januari').waitFor()
    await halaman.getByRole('button', { name: 'Ya, Hapus' }).click()
    await halaman
      .getByText('Data bendahara tidak bisa dihapus karena hanya satu-satunya. Perbaiki datanya, atau catat pejabat pengganti dulu.')
      .waitFor()
    await bendahara.getByText('Budi Santoso').waitFor()

    // The second head may go.
    await entriBaru.getByRole('button', { name: 'Hapus' }).click()
    await halaman.getByRole('button', { name: 'Ya, Hapus' }).click()
    await halaman.getByText('Entri pejabat dihapus').waitFor()
    await kepala.getByText('Drs. H. Ahmad Yani, M.Pd.').waitFor({ state: 'detached' })
    daftar = await jembatan.invoke('daftar_pejabat')
    expect(daftar.map((p) => p.nama).sort()).toEqual(['Budi Santoso', 'Hj. Siti Aminah, S.Pd.'])
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('reduces a 3000 × 1000 logo to 400 × 133 PNG before saving it', async () => {
    const { halaman, masalah } = await buka('/master?tab=profil')
    await halaman.getByRole('button', { name: 'Simpan Profil' }).waitFor()
    const base64 = await halaman.evaluate(() => {
      const c = document.createElement('canvas')
      c.width = 3000
      c.height = 1000
      const ctx = c.getContext('2d')!
      ctx.fillStyle = '#8f1d2c'
      ctx.fillRect(0, 0, 3000, 1000)
      ctx.fillStyle = '#ffd166'
      ctx.beginPath()
      ctx.arc(1500, 500, 420, 0, Math.PI * 2)
      ctx.fill()
      return c.toDataURL('image/png').split(',')[1]!
    })
    await halaman
      .locator('.unggah-logo input[type=file]')
      .setInputFiles({ name: 'logo.png', mimeType: 'image/png', buffer: Buffer.from(base64, 'base64') })
    await halaman.getByText('Logo sekolah disimpan').waitFor()
    await halaman.getByRole('button', { name: 'Ganti Logo' }).waitFor()

    const profil = await jembatan.invoke<{ logo: string | null }>('ambil_profil_sekolah')
    expect(profil.logo?.startsWith('data:image/png;base64,')).toBe(true)
    const png = Buffer.from(profil.logo!.split(',')[1]!, 'base64')
    expect([png.readUInt32BE(16), png.readUInt32BE(20)]).toEqual([400, 133])
    // The frame's cached logo follows at once.
    expect(await halaman.evaluate(() => localStorage.getItem('lumbira.tampilan.logo'))).toBe(profil.logo)
    await simpanTangkapan(halaman, 'master-profil-logo.png')
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('saves the BOSP team decree from its defaults', async () => {
    // A head from July: the proposal follows the decree's date, not the year's end.
    const pengganti = await jembatan.invoke<number>('tambah_pejabat', {
      data: { peran: 'kepala_sekolah', nama: 'Drs. Ahmad Yani', nip: null, jabatan: 'Kepala Sekolah', berlakuMulai: `${tahun}-07-01` },
    })
    const { halaman, masalah } = await buka('/master?tab=tim-bosp')
    await halaman.getByText('Belum disimpan — form diisi teks bawaan dan data Pejabat.').waitFor()
    expect(await halaman.getByLabel('Nama anggota 1').inputValue()).toBe('Drs. Ahmad Yani')
    const tanggalSk = halaman.getByLabel('Tanggal ditetapkan')
    await tanggalSk.fill(`05/01/${tahun}`)
    await tanggalSk.blur()
    expect(await tanggalSk.inputValue()).toBe(`05-01-${tahun}`)
    await expect.poll(() => halaman.getByLabel('Nama anggota 1').inputValue()).toBe('Hj. Siti Aminah, S.Pd.')
    await simpanTangkapan(halaman, 'master-tim-bosp-tanggal-sk.png')
    expect(await halaman.getByLabel('Nama anggota 2').inputValue()).toBe('Budi Santoso')
    expect(await halaman.locator('#tim-menimbang').inputValue()).toContain('di SD NEGERI 1 WOHA Tahun Anggaran')
    await halaman.getByRole('button', { name: 'Simpan SK Tim BOSP' }).click()
    await halaman.getByText('SK Tim BOSP berhasil disimpan.').waitFor()
    const tim = await jembatan.invoke<{ anggota: { nama: string; jabatanTim: string }[]; tugas: string; tanggalSk: string | null }>('ambil_tim_bosp', { tahun })
    expect(tim.anggota.map((a) => [a.nama, a.jabatanTim])).toEqual([
      ['Hj. Siti Aminah, S.Pd.', 'Penanggung Jawab'],
      ['Budi Santoso', 'Bendahara'],
    ])
    expect(tim.tugas.split('\n')).toHaveLength(9)
    expect(tim).toMatchObject({ tanggalSk: `${tahun}-01-05` })
    await jembatan.invoke('hapus_pejabat', { id: pengganti })
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('lists a new provider and refuses a taxable one without NPWP in the page', async () => {
    const { halaman, masalah } = await buka('/master?tab=penyedia')
    await halaman.getByRole('button', { name: '+ Tambah Penyedia' }).click()
    await halaman.locator('#penyedia-nama').fill('Toko Sumber Ilmu')
    await halaman.getByLabel('Pengusaha Kena Pajak (PKP)').check()
    await halaman.getByRole('dialog').getByRole('button', { name: 'Simpan' }).click()
    await halaman.getByText('Penyedia PKP wajib punya NPWP').waitFor()
    await halaman.locator('#penyedia-npwp').fill('01.234.567.8-901.234')
    await halaman.getByRole('dialog').getByRole('button', { name: 'Simpan' }).click()
    await halaman.getByText('Penyedia baru ditambahkan').waitFor()
    await halaman.getByRole('cell', { name: '01.234.567.8-901.234' }).waitFor()
    await simpanTangkapan(halaman, 'master-penyedia-isi.png')
    expect(masalah).toEqual([])
    await halaman.close()
  })
})

describe('Master Data forms', () => {
  it('reports the profile problems together under their fields and saves a corrected profile', async () => {
    const { halaman, masalah } = await buka('/master?tab=profil')
    await halaman.getByRole('button', { name: 'Simpan Profil' }).waitFor()
    const kiriman: string[] = []
    halaman.on('request', (r) => {
      if (r.url().endsWith('/invoke')) kiriman.push((r.postDataJSON() as { perintah: string }).perintah)
    })
    await halaman.locator('#profil-npsn').fill('5020123')
    await halaman.locator('#profil-nama').fill('  ')
    await halaman.locator('#profil-pos').fill('8417')
    await halaman.locator('#wilayah-provinsi').selectOption('53')
    await halaman.getByRole('button', { name: 'Simpan Profil' }).click()
    for (const pesan of ['NPSN harus 8 digit angka', 'Nama wajib diisi', 'Kode pos harus 5 digit angka', 'Pilih kabupaten/kota', 'Pilih kecamatan']) {
      await halaman.getByText(pesan, { exact: true }).waitFor()
    }
    expect(kiriman).not.toContain('simpan_profil_sekolah')

    await halaman.locator('#profil-npsn').fill('50201234')
    await halaman.locator('#profil-nama').fill('SD NEGERI 1 WOHA')
    await halaman.locator('#profil-pos').fill('84171')
    await halaman.locator('#wilayah-provinsi').selectOption('52')
    await halaman.locator('#wilayah-kabkota').selectOption('52.06')
    await halaman.locator('#wilayah-kecamatan option[value="52.06.02"]').waitFor({ state: 'attached' })
    await halaman.locator('#wilayah-kecamatan').selectOption('52.06.02')
    await halaman.getByRole('button', { name: 'Simpan Profil' }).click()
    await halaman.getByText('Profil sekolah berhasil disimpan').waitFor()
    const profil = await jembatan.invoke<Record<string, unknown>>('ambil_profil_sekolah')
    expect(profil).toMatchObject({ kodeKecamatan: '52.06.02', kecamatan: 'Bolo', kabupaten: 'Kabupaten Bima', kodePos: '84171' })
    // Put the district back for the settings test below.
    await halaman.locator('#wilayah-kecamatan').selectOption('52.06.03')
    await halaman.getByRole('button', { name: 'Simpan Profil' }).click()
    await halaman.getByText('Profil sekolah berhasil disimpan').nth(1).waitFor()
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('saves an employee in a built-in honour group typed in lower case, and switches it inactive', async () => {
    const { halaman, masalah } = await buka('/master?tab=pegawai')
    await halaman.getByRole('button', { name: '+ Tambah Pegawai' }).click()
    const dialog = halaman.getByRole('dialog')
    await halaman.locator('#pegawai-nama').fill('Rina Marlina, S.Pd.')
    await halaman.locator('#pegawai-nip').fill('19850505 201001 2 003')
    await halaman.locator('#pegawai-kelompok').selectOption('__lainnya__')
    await halaman.locator('#pegawai-kelompok-lain').fill('honor guru non asn')
    await dialog.getByText('Jadi judul dokumen: DAFTAR TERIMA HONOR GURU NON ASN.').waitFor()
    await simpanTangkapan(halaman, 'master-pegawai-dialog.png')
    await dialog.getByRole('button', { name: 'Simpan' }).click()
    await halaman.getByText('Pegawai baru ditambahkan').waitFor()
    const baris = halaman.locator('tbody tr', { hasText: 'Rina Marlina' })
    await baris.getByRole('cell', { name: 'Honor Guru Non ASN' }).waitFor()
    await baris.getByRole('cell', { name: '198505052010012003' }).waitFor()

    await baris.getByRole('button', { name: 'Nonaktifkan' }).click()
    await halaman.getByRole('button', { name: 'Ya, Nonaktifkan' }).click()
    await halaman.getByText('Rina Marlina, S.Pd. dinonaktifkan').waitFor()
    await halaman.getByText('Belum ada pegawai. Klik + Tambah Pegawai.').waitFor()
    await halaman.getByLabel('Tampilkan yang nonaktif').check()
    await baris.getByText('Nonaktif', { exact: true }).waitFor()
    await baris.getByRole('button', { name: 'Aktifkan' }).click()
    await halaman.getByText('Rina Marlina, S.Pd. diaktifkan kembali').waitFor()
    const daftar = await jembatan.invoke<{ nama: string; aktif: boolean; kelompokHonor: string | null }[]>('daftar_pegawai', {
      cari: '',
      termasukNonaktif: true,
    })
    expect(daftar).toMatchObject([{ nama: 'Rina Marlina, S.Pd.', aktif: true, kelompokHonor: 'Honor Guru Non ASN' }])
    await simpanTangkapan(halaman, 'master-pegawai-isi.png')

    // The BOSP team tab offers active employees as new members.
    await halaman.locator('#tab-tim-bosp').click()
    const pilih = halaman.getByLabel('Tambah dari Master Pegawai')
    await pilih.selectOption({ label: 'Rina Marlina, S.Pd.' })
    const jumlah = await halaman.locator('.tabel-anggota tbody input[aria-label^="Nama anggota"]').count()
    expect(await halaman.getByLabel(`Nama anggota ${jumlah}`).inputValue()).toBe('Rina Marlina, S.Pd.')
    expect(await halaman.getByLabel(`Unsur anggota ${jumlah}`).inputValue()).toBe('Pendidik')
    expect(await pilih.inputValue()).toBe('')
    expect(masalah).toEqual([])
    await halaman.close()
  })
})

describe('document and print settings', () => {
  it('proposes the letterhead line of the school district and stores it', async () => {
    const { halaman, masalah } = await buka('/pengaturan')
    const baris = halaman.locator('.baris-pengaturan', { hasText: 'Koordinator Wilayah' })
    await baris.getByText('Ditampilkan').waitFor()
    await halaman.locator('.baris-pengaturan', { hasText: 'Kertas' }).getByText('F4').waitFor()
    await baris.click()
    const korwil = halaman.locator('#atur-korwil')
    await korwil.waitFor()
    expect(await korwil.inputValue()).toBe('KOORDINATOR WILAYAH PENDIDIKAN KECAMATAN WOHA')
    await simpanTangkapan(halaman, 'pengaturan-dokumen.png')
    await halaman.getByRole('dialog').getByRole('button', { name: 'Simpan' }).click()
    await halaman.getByText('Pengaturan dokumen disimpan').waitFor()
    const pengaturan = await jembatan.invoke<Record<string, string>>('ambil_pengaturan')
    expect(pengaturan['kop_korwil']).toBe('KOORDINATOR WILAYAH PENDIDIKAN KECAMATAN WOHA')
    await simpanTangkapan(halaman, 'pengaturan.png')
    expect(masalah).toEqual([])
    await halaman.close()
  })
})
