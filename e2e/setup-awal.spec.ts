// Setup Awal against a real back end: the guard sends a fresh database to the wizard, the
// wizard proposes the local government from the school form and region, and one save
// lands on the dashboard with the school stored.
import { afterAll, beforeAll, describe, expect, it } from 'vitest'
import type { Browser, Page } from 'playwright-core'
import { bukaPeramban, halamanBaru, mulaiJembatan, simpanTangkapan, type Jembatan } from './bantuan'

let peramban: Browser
let jembatan: Jembatan

beforeAll(async () => {
  peramban = await bukaPeramban()
  jembatan = await mulaiJembatan()
})
afterAll(async () => {
  await jembatan?.berhenti()
  await peramban?.close()
})

async function lanjut(halaman: Page) {
  await halaman.getByRole('button', { name: 'Lanjut' }).click()
}

describe('Setup Awal on a fresh database', () => {
  it('is where every route leads', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    for (const path of ['/', '/master?tab=pegawai', '/pengaturan', '/cetak', '/tidak-ada']) {
      await halaman.goto(`${jembatan.url}#${path}`)
      await halaman.getByRole('heading', { name: /Selamat datang di/ }).waitFor()
      expect(new URL(halaman.url()).hash, path).toBe('#/setup')
    }
    expect(masalah).toEqual([])
    await halaman.close()
  })

  it('proposes the regency government for an SD, saves once and lands on the dashboard', async () => {
    const { halaman, masalah } = await halamanBaru(peramban)
    await halaman.goto(`${jembatan.url}#/setup`)
    await halaman.getByRole('heading', { name: /Selamat datang di/ }).waitFor()

    // Step 1: an empty step reports all its problems at once.
    await lanjut(halaman)
    for (const pesan of ['NPSN wajib diisi', 'Nama satuan pendidikan wajib diisi', 'Pilih bentuk satuan pendidikan', 'Pilih status']) {
      await halaman.getByText(pesan, { exact: true }).waitFor()
    }
    await halaman.getByLabel('NPSN').fill(' 50201234 ')
    expect(await halaman.getByLabel('NPSN').inputValue()).toBe('50201234')
    await halaman.getByRole('button', { name: 'Negeri' }).click()
    await halaman.getByLabel('Nama satuan pendidikan').fill('SD NEGERI 1 WOHA')
    await halaman.getByLabel('Bentuk satuan pendidikan').selectOption('SD')
    await lanjut(halaman)
    // Back without checks: the errors are gone and the fund hint shows under the form.
    await halaman.getByRole('button', { name: 'Kembali' }).click()
    await halaman.getByText('Jenis dana: BOS').waitFor()
    expect(await halaman.getByLabel('NPSN').inputValue()).toBe('50201234')
    await simpanTangkapan(halaman, 'setup-1-satuan.png')
    await lanjut(halaman)

    // Step 2: the district list loads once a regency is chosen.
    await halaman.getByLabel('Provinsi').selectOption('52')
    await halaman.getByLabel('Kabupaten/Kota').selectOption('52.06')
    await halaman.locator('#wilayah-kecamatan option[value="52.06.03"]').waitFor({ state: 'attached' })
    await halaman.getByLabel('Kecamatan').selectOption('52.06.03')
    await halaman.locator('#setup-alamat').fill('Jl. Lintas Sumbawa No. 5')
    await halaman.getByLabel('Kode pos').fill('84171')
    await simpanTangkapan(halaman, 'setup-2-alamat.png')
    await lanjut(halaman)

    // Step 3: the proposals from the form and the regency.
    await halaman.getByText(/^Dana BOS untuk SD dikelola oleh Pemerintah Kabupaten\/Kota/).waitFor()
    expect(await halaman.getByLabel('Tingkat').inputValue()).toBe('kabupaten')
    expect(await halaman.getByLabel('Nama pemerintah daerah').inputValue()).toBe('PEMERINTAH KABUPATEN BIMA')
    expect(await halaman.getByLabel('Kota tanda tangan dokumen dinas').inputValue()).toBe('Bima')
    expect(await halaman.getByLabel('Nama dinas').inputValue()).toBe('')
    await halaman.getByLabel('Nama dinas').fill('DINAS PENDIDIKAN DAN KEBUDAYAAN')
    await simpanTangkapan(halaman, 'setup-3-pemda.png')
    await lanjut(halaman)

    // Step 4: the head's title follows the form; optional roles may stay empty.
    expect(await halaman.locator('#setup-kepala_sekolah-jabatan').inputValue()).toBe('Kepala Sekolah')
    await halaman.locator('#setup-kepala_sekolah-nama').fill('Hj. Siti Aminah, S.Pd.')
    // A NIP typed key by key as a decree prints it keeps its blanks and all 18 digits.
    await halaman.locator('#setup-kepala_sekolah-nip').pressSequentially('19680101 199003 2 001 9')
    expect(await halaman.locator('#setup-kepala_sekolah-nip').inputValue()).toBe('19680101 199003 2 001')
    await halaman.locator('#setup-bendahara-nama').fill('Budi Santoso')
    await halaman.locator('#setup-bendahara-nip').fill('19680101.199003.1.00')
    await lanjut(halaman)
    await halaman.getByText('NIP harus 18 digit angka').waitFor()
    expect(await halaman.getByText('NIP harus 18 digit angka').count()).toBe(1)
    await halaman.locator('#setup-bendahara-nip').fill('')
    await simpanTangkapan(halaman, 'setup-4-pejabat.png')
    await lanjut(halaman)

    // Step 5: the signing place is the district, the fund follows the form.
    expect(await halaman.getByLabel('Tempat tanda tangan sekolah').inputValue()).toBe('Woha')
    expect(await halaman.getByLabel('Sumber dana di judul laporan').inputValue()).toBe('BOS Reguler')
    await halaman.getByRole('button', { name: /F4/ }).click()
    await simpanTangkapan(halaman, 'setup-5-pengaturan.png')
    await halaman.getByRole('button', { name: 'Simpan & Mulai' }).click()

    await halaman.getByText('Data sekolah berhasil disimpan. Selamat bekerja!').waitFor()
    await halaman.getByRole('heading', { name: 'Dashboard', level: 1 }).waitFor()
    expect(new URL(halaman.url()).hash).toBe('#/')

    const profil = await jembatan.invoke<Record<string, unknown>>('ambil_profil_sekolah')
    expect(profil).toMatchObject({
      npsn: '50201234', bentuk: 'SD', status: 'negeri', kecamatan: 'Woha', kodeKecamatan: '52.06.03',
      kabupaten: 'Kabupaten Bima', kodeKabkota: '52.06', provinsi: 'Nusa Tenggara Barat', kodeProvinsi: '52',
      kodePos: '84171', desa: null,
    })
    const pemda = await jembatan.invoke<Record<string, unknown>>('ambil_pemda')
    expect(pemda).toMatchObject({ tingkat: 'kabupaten', kodeWilayah: '52.06', namaPemda: 'PEMERINTAH KABUPATEN BIMA', kotaTtd: 'Bima' })
    const pejabat = await jembatan.invoke<{ peran: string; nip: string | null }[]>('daftar_pejabat')
    expect(pejabat.map((p) => [p.peran, p.nip])).toEqual([
      ['bendahara', null],
      ['kepala_sekolah', '196801011990032001'],
    ])
    const pengaturan = await jembatan.invoke<Record<string, string>>('ambil_pengaturan')
    expect(pengaturan).toMatchObject({ kertas: 'F4', tempat_ttd: 'Woha', sumber_dana: 'BOS Reguler', tahun_aktif: String(new Date().getFullYear()) })

    // Setup is done once: /setup now leads to the dashboard.
    await halaman.goto(`${jembatan.url}#/setup`)
    await halaman.getByRole('heading', { name: 'Dashboard', level: 1 }).waitFor()
    expect(masalah).toEqual([])
    await halaman.close()
  })
})
