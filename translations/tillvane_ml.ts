<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Tillvane</source>
        <translation>Tillvane</translation>
    </message>
    <message>
        <source>QPushButton { min-height: 30px; max-height: 30px; }</source>
        <translation>QPushButton { min-height: 30px; max-height: 30px; }</translation>
    </message>
    <message>
        <source>QFrame { border: none; }
QLabel#labelNotice, QLabel#labelEmail, QLabel#labelFacebook, QLabel#labelWebsite { font-size: 12px; }
QPlainTextEdit { max-width: 1000px; max-height: 1000px; }</source>
        <translation>QFrame { border: none; }
QLabel#labelNotice, QLabel#labelEmail, QLabel#labelFacebook, QLabel#labelWebsite { font-size: 12px; }
QPlainTextEdit { max-width: 1000px; max-height: 1000px; }</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Semak Versi</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SOKONGAN: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Ikuti Tillvane di Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;PERISIAN INI DISEDIAKAN OLEH ORBELIN &amp;quot;SEBAGAIMANA ADANYA&amp;quot;, TANPA SEBARANG JENIS JAMINAN, SAMA ADA NYATA ATAU TERSIRAT, TERMASUK TETAPI TIDAK TERHAD KEPADA JAMINAN REKA BENTUK, KEBOLEHDAGANGAN DAN KESESUAIAN UNTUK TUJUAN TERTENTU. DALAM APA JUA KEADAAN, ORBELIN TIDAK AKAN BERTANGGUNGJAWAB ATAS SEBARANG KEROSAKAN LANGSUNG, TIDAK LANGSUNG, SAMPINGAN, KHAS, TELADAN ATAU BERBANGKIT YANG TIMBUL DALAM APA JUA CARA DARIPADA PENGGUNAAN PERISIAN INI, WALAUPUN TELAH DIMAKLUMKAN TENTANG KEMUNGKINAN KEROSAKAN TERSEBUT.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>Pihak Ketiga</translation>
    </message>
    <message>
        <source>This software makes use of Qt libraries under LGPL license. Copy of Qt LGPL license is provided with the installation. 

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C, the client library that connects to the database server, under the GNU Lesser General Public License version 2.1:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint, the library that encodes the barcode symbols, under the BSD 3-clause license:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tango icon theme, the source of most of the program&apos;s icons, released into the public domain by its authors:
http://tango.freedesktop.org/Tango_Icon_Library

The program&apos;s other pictures are drawn for it and share its license.</source>
        <translation>Perisian ini menggunakan pustaka Qt di bawah lesen LGPL. Salinan lesen Qt LGPL disertakan bersama pemasangan. 

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C, pustaka klien yang menyambung ke pelayan pangkalan data, di bawah GNU Lesser General Public License versi 2.1:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint, pustaka yang mengekod simbol kod bar, di bawah lesen BSD 3-klausa:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tema ikon Tango, sumber kebanyakan ikon program ini, dilepaskan ke domain awam oleh pengarangnya:
http://tango.freedesktop.org/Tango_Icon_Library

Gambar lain dalam program ini dilukis khas untuknya dan berkongsi lesennya.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>Tambah/Sunting Perbelanjaan</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>Sunting Kategori Perbelanjaan...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>Tarikh Perbelanjaan</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amaun</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>Masukkan amaun perbelanjaan dan tekan Enter </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>Masukkan keterangan perbelanjaan di sini. Contohnya, kos perjalanan dari pejabat ke lokasi pelanggan. </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>Kategori perbelanjaan &quot;%1&quot; tidak dapat ditemui atau dicipta. Perbelanjaan tidak direkodkan.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Kemas Kini</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>Sila pilih kategori perbelanjaan</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>Amaun tidak sah. Contoh 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>Keterangan terlalu panjang: paling banyak %1 aksara.</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>%1%2 dikemas kini di bawah kategori %3 </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>%1%2 ditambah di bawah kategori %3 </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>Ralat: Rekod perbelanjaan tidak dapat dikemas kini.</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>Ralat: Perbelanjaan baharu tidak dapat ditambah.</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>Tambah Item Pesanan Belian</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>Item Pesanan Belian</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Kod Produk</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>Kod Bar atau Kod Produk</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masukkan kod produk dan tekan Enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>Cari Item</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Harga Belian</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Tanpa</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Dengan</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>Kuantiti Pesanan</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Jumlah Baris</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>Butiran Item</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nama Produk</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kadar</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>Seunit</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stok</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>Harga Dibeli</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>Jumlah Stok</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>Cari Stok...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>Butiran Stok Diterima</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>Kod Produk  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Kuantiti Dipesan</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>Jumlah Diterima  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>Kuantiti Diterima</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>Masukkan Kuantiti Diterima</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>Tambah ke Stok Sedia Ada       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Jika tidak ditanda, stok baharu akan dicipta untuk produk ini&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>Pilih Kod Stok</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>Bilangan Item Stok</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>Cipta Stok Baharu</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>Masukkan kod stok baharu</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>Jana Kod Stok Baharu Secara Automatik         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>Kelompok  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Masukkan jika ada</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>Ada Tarikh Luput</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Lokasi Simpanan</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>Harga Jualan  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>Diskaun  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Paras Pesanan Semula</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Kuantiti Pesanan Semula</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Tambah Item</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>Kemas Kini Item</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>Kemas Kini Stok</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Tanpa %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Dengan %1</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>%1 Seunit</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Kadar %1</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Cari produk dan tekan Enter</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>Tiada produk ditemui dengan kod %1</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>Sila masukkan kod produk yang sah</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>Sila masukkan harga seunit yang sah untuk item produk</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>Sila masukkan kuantiti pesanan yang sah</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>Sila berikan kod produk yang sah.</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>Sila pilih stok atau nyahtanda kotak berlabel &apos;Tambah ke stok sedia ada&apos;</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>Ralat berlaku semasa menambah item belian.</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>Item berjaya ditambah ke pesanan belian.</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>Ralat berlaku semasa mengemas kini item belian.</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>Item belian berjaya dikemas kini.</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>Kemas Kini Item Pesanan Belian</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>Lihat Item Pesanan Belian</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>Terima dan Kemas Kini Stok</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Terima Stok</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Dialog ini membolehkan anda menerima item yang dipesan dan menambahkannya ke inventori sistem.&lt;/p&gt; &lt;p&gt;Butiran stok atau inventori dalam dialog ini akan digunakan untuk menambah item pesanan belian ke inventori. Anda boleh menerima kuantiti penuh atau sebahagian daripada item yang dibeli. Anda juga boleh memilih sama ada item yang diterima ditambah ke stok sedia ada atau stok baharu dicipta.&lt;p&gt;&lt;p&gt;Selepas mengemas kini stok, jangan lupa menukar status pesanan belian kepada &lt;b&gt;DITERIMA SEPARA&lt;/b&gt; atau &lt;b&gt;DITERIMA&lt;/b&gt;. Jika anda telah menerima semua item yang dipesan dan menambahkannya ke stok, tukar status kepada &lt;b&gt;DITERIMA&lt;/b&gt;, jika tidak kepada &lt;b&gt;DITERIMA SEPARA&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Di sini anda boleh memilih sama ada mencipta stok baharu dengan harga, kod, tarikh luput atau nombor kelompok yang berbeza, atau menggunakan stok sedia ada. Jika stok sedia ada dipilih, hanya kuantiti akan dikemas kini dan maklumat lain dalam inventori tidak akan berubah. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>Masukkan nilai angka yang sah untuk kuantiti diterima</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>Masukkan kod stok alfanumerik yang sah</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Ralat: Sila pilih tarikh luput yang sah.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Ralat: Sila masukkan harga jualan yang sah.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Sila masukkan nilai angka untuk paras pesanan semula.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>Sila masukkan nilai angka untuk kuantiti pesanan semula.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>Diskaun tidak sah. Sila masukkan nilai angka 0 hingga 99%1 99</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>Kemas Kini Stok</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>Stok akan dilaraskan mengikut butiran yang diberikan. Adakah anda mahu meneruskan?</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>Ralat: kod stok %1 sudah wujud. Sila pilih kod lain.</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>Ralat: stok %1 tidak lagi wujud. Tiada apa-apa yang diterima.</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>Ralat: item pesanan belian ini tidak lagi wujud. Tiada apa-apa yang diterima.</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>Ralat berlaku semasa mengemas kini stok.</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>Stok berjaya dikemas kini.</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Kelompok</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>Penghantaran tidak boleh negatif. Sila masukkan kuantiti yang diterima.</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>Ini menjadikan kuantiti diterima %1, lebih daripada %2 yang dipesan. Adakah anda mahu menerimanya?</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 terlalu panjang: paling banyak %2 aksara.</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>പുതിയ സ്റ്റോക്ക് കോഡ്</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>സ്റ്റോക്ക് വിശദാംശങ്ങൾ സേവ് ചെയ്യുമ്പോൾ പിശക് സംഭവിച്ചു.</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>harga seunit</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>kuantiti pesanan</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>harga jualan</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>diskaun</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>Sunting Produk</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Butiran Produk</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>Carian Produk</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>Kod Produk *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masukkan kod produk alfanumerik&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>Kod produk, kod bar, UPC, ISBN dll.</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>Jana kod produk secara automatik</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>Jika kotak ini ditanda, sistem akan menjana ID untuk produk. ID ini akan digunakan sebagai kod produk atau kod bar.</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>Nama *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Masukkan nama produk</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>Tambah keterangan jika perlu</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Item Perkhidmatan</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>Tandakan kotak ini jika item ini tiada kuantiti. Contohnya tambah nilai telefon bimbit</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>Tiada kuantiti</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>Kategori *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>Urus Kategori...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Kadar Cukai</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>Kadar Cukai Tersuai  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Tunjukkan Lagi Pilihan</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nama Unit</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>Cth. Kg atau Kilogram</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nama Sub Unit</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>Cth. g atau gram</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>Sub Item Seunit *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>Cth. Masukkan 1000 jika nama unit ialah Kg</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Apakah ini?</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Cetak Unit</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>Cetak nama unit pada resit dan pesanan belian</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Pilih Imej...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>Tambah Stok...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Tambah Produk</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>Kemas Kini Produk</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Tambah Baharu</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Kadar %1</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>Kadar %1 Tersuai  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>Kadar Cukai Dinyahdayakan</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Cari produk dan tekan Enter untuk memilih</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Imej tidak ditemui dalam folder imej: </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>Imej tidak ditemui: </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Folder Imej Produk</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Laluan folder imej belum ditetapkan. Sila buka dialog tetapan, tetapkan laluan ke folder imej dan letakkan semua imej produk anda dalam folder tersebut.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>Kod produk %1 tidak sah.
Aksara alfanumerik dan khas dibenarkan sehingga 50 aksara. </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>Kod produk %1 sudah diberikan kepada produk lain. Sila masukkan kod lain.</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>Ralat: Sila masukkan nama produk yang sah</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>Ralat: Sila masukkan nama produk yang sah.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>Ralat: Nilai Item Seunit tidak boleh &apos;0&apos;. Nilai minimum ialah 1.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>Ralat: Nilai Item Seunit tidak boleh &apos;0&apos;. Nilai minimum ialah &apos;1&apos;.</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>Ralat: Kadar cukai tidak sah. Sila masukkan nilai angka (0 hingga 99%1999).</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>Ralat: Sila pilih kategori produk</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Sila tunggu...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>Ralat Sistem: Produk dengan kod %1 tidak dapat ditambah</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>Produk dengan kod %1 tidak dapat ditambah. Kod ini sudah wujud untuk produk lain.</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>Produk baharu dengan kod %1 berjaya ditambah.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Produk telah ditambah ke pangkalan data dengan stok 0. Kini anda boleh mengemas kini stok atau inventori untuk produk ini. Selepas menekan butang &lt;b&gt;&apos;Tambah Stok&apos;&lt;/b&gt;, dialog inventori &lt;b&gt;Tambah/Sunting&lt;/b&gt; akan dipaparkan dengan data produk ini. Anda boleh menambah satu atau beberapa stok untuk satu produk.&lt;/p&gt;&lt;p&gt;Sila isikan maklumat inventori atau stok dalam dialog yang akan dipaparkan sekarang. Selepas memasukkan stok, anda boleh kembali ke dialog ini untuk menambah lebih banyak produk. &lt;b&gt;Sila ambil perhatian bahawa anda boleh menambah beberapa stok untuk satu produk dengan kod stok atau kod bar yang berbeza.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;PETUA: PINTASAN KEKUNCI ENTER&lt;/b&gt; Menekan kekunci Enter pada medan yang boleh disunting sama dengan menekan butang Tambah atau Kemas Kini.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>Produk baharu dengan kod %1 ditambah, tetapi stoknya tidak dapat dicipta. Sila tambah stoknya melalui &quot;Tambah Stok...&quot;.</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>Ralat: Produk dengan kod %1 tidak lagi wujud. Tiada apa-apa yang disimpan.</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>Ralat Sistem: Data produk tidak dapat dikemas kini.</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>Produk sedia ada dengan kod %1 berjaya dikemas kini</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imej Produk</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sila tetapkan laluan &lt;b&gt;Folder Imej Produk&lt;/b&gt; dalam dialog tetapan. Letakkan semua imej produk anda dalam folder ini dan pilih dari folder ini. Anda boleh menyalin folder ini ke komputer atau peranti lain yang menjalankan Tillvane, dan tetapkan laluan &lt;b&gt;Folder Imej Produk&lt;/b&gt; dengan sewajarnya pada komputer lain melalui dialog tetapan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Pilih Imej Produk</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Fail Imej (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Cetak Nama Unit</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Kini nama unit akan dicetak bersama kuantiti item pada resit jualan dan pesanan belian.&lt;/p&gt; &lt;p&gt;Ini berguna untuk unit seperti kilogram &lt;b&gt;(Kg), gram(g),liter (L),mililiter(ml), inci(in), meter(m)&lt;/b&gt;. Secara umum, jika anda menjual kuantiti yang disukat, tandakan kotak ini, jika tidak biarkan tidak bertanda.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>Bantuan Item Seunit</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>Maklumat ini digunakan untuk pengiraan harga sub kuantiti. Dalam kebanyakan kes nilai ini ialah 1. Produk seperti telefon bimbit tiada sub item dan dijual sebagai item penuh. Jika produk mengandungi sub item dan anda mahu menjualnya sebagai sub kuantiti, masukkan jumlah itu dalam kotak ini. Contohnya, jika produk ialah satu pek enam botol dan anda mahu menjual sebotol demi sebotol, masukkan 6 dalam kotak ini.  Contoh lain ialah produk gula 1Kg yang anda mahu jual dalam gram. Maka anda akan memasukkan 1000 dalam kotak ini.  Jika pelanggan mahu membeli 1.5Kg gula, pada skrin jualan anda akan memasukkan 1 dalam kotak Kuantiti dan 500 dalam kotak  Sub kuantiti. </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sembunyi</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>Sila masukkan kod produk sepanjang 1 hingga 50 aksara, atau biarkan satu kod dijana.</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>Ralat Sistem: Produk %1 tidak dapat ditambah</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>Produk %1 tidak dapat ditambah. Kod yang dijana untuknya sudah wujud bagi produk lain.</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Kod Produk</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Fail gambar</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 terlalu panjang: paling banyak %2 aksara.</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>Tambah/Sunting Pesanan Belian</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Pesanan Belian</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>Nombor PB</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Nama Pembekal</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>Pembekal...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Pilih mengikut status pesanan belian. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>E-mel Pembekal</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Tarikh Dihantar</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Tarikh Penghantaran</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>Semak Paras Stok</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>Cari Inventori</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>E-mel Pesanan Belian</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Penghantaran</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Hantar Melalui</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>Nota dan Cap Masa</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>Masukkan nota di sini. Nota ini juga akan dicetak pada pesanan belian.</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>Cap Masa Pesanan Belian</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Kemas Kini Cap Masa</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>Butiran Penghantaran</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Hubungan</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>Hantar ke alamat penghantaran syarikat</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>Butiran Pembekal</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>Item Pesanan Belian Dipilih</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>Tambah Item...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Padam Item</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>Sunting Item...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>Terima Stok...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Jumlah Kecil</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>Cukai Jualan</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Amaun Dibayar</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Status Bayaran</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Pratonton Cetakan</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Simpan sebagai PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Kod Produk</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Kuantiti Dipesan</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>Jumlah Diterima</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Jumlah Baris</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Harga Jualan</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Nombor Kelompok</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Tarikh Luput</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Lokasi Simpanan</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nama Unit</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>ID Stok / Kod Bar</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>Harga Seunit dengan %1</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Seunit</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>Amaun dibayar tidak sah. Contoh 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 terlalu panjang: paling banyak %2 aksara.</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>Ralat berlaku semasa menyimpan pesanan belian.</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>Pesanan belian berjaya disimpan.</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>Tutup?</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Adakah anda mahu menyimpan perubahan?</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Perbelanjaan Pesanan Belian</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Jumlah pesanan belian ini akan ditambah ke perbelanjaan. Dalam langkah seterusnya, dialog perbelanjaan akan dipaparkan dengan nilai yang berkaitan. Sila semak perbelanjaan dan tambahkannya.&lt;/p&gt; &lt;p&gt;Ini perlu untuk menjejak perbelanjaan berkaitan pesanan belian. Perbelanjaan ini akan ditunjukkan dalam laporan perbelanjaan dan kewangan. Jika kategori perbelanjaan yang berkaitan tidak wujud, sila cipta yang baharu. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>Nombor Pesanan Belian: </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>PESANAN BELIAN</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Terima Stok</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Status ini bermaksud item yang dipesan telah dihantar sebahagiannya. Sila pilih item pesanan belian daripada jadual berikut, kemudian klik Terima Stok. Dialog baharu akan dibuka. Lengkapkan semua butiran stok dan kemas kini stok.&lt;/p&gt; &lt;p&gt;Terima Stok akan memberi anda pilihan untuk menambah ke stok sedia ada atau mencipta stok baharu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Status ini bermaksud semua item telah dihantar. Sila pilih item pesanan belian daripada jadual berikut, kemudian klik Terima Stok. Dialog baharu akan dibuka. Lengkapkan semua butiran stok dan kemas kini stok.&lt;/p&gt; &lt;p&gt;Terima Stok akan memberi anda pilihan untuk menambah ke stok sedia ada atau mencipta stok baharu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Status PB</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>Pesanan belian yang ditutup tidak boleh diubah lagi, tetapi anda masih boleh melihatnya. Adakah anda benar-benar mahu menutup pesanan belian ini? </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Cap Masa</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>Cap masa berjaya dikemas kini</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Ralat berlaku. Cap masa gagal dikemas kini</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pesanan belian mempunyai status berikut.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAF:&lt;/b&gt; Semasa anda mula mencipta pesanan belian. Tambah item ke senarai pesanan dan tetapkan parameter lain. Anda boleh menambah sebarang nota khas.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DIHANTAR:&lt;/b&gt; Tukar kepada status ini apabila pesanan belian telah dihantar kepada pembekal. Sila tambah jumlah kos belian ke Perbelanjaan supaya anda dapat menjejak perbelanjaan berkaitan belian.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DITERIMA SEPARA:&lt;/b&gt; Tukar kepada status ini apabila item yang dipesan tiba secara berperingkat. Jangan lupa menerima stok dengan mengklik butang Terima Stok.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DITERIMA:&lt;/b&gt; Tukar kepada status ini apabila semua item telah diterima daripada pembekal.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DITUTUP:&lt;/b&gt; Tukar kepada status ini apabila anda mahu menutup pesanan belian. Setelah ditutup, pesanan belian tidak boleh disunting lagi dan menjadi baca sahaja.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>Lihat...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>Lihat Pesanan Belian</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>TIDAK DITEMUI</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>Sila pilih pembekal untuk pesanan belian ini</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>Ralat berlaku semasa memadam item belian.</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>Tiada item dipilih. Sila pilih baris atau item daripada jadual.</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>Ralat: harga item tidak dapat ditukar kepada mod cukai baharu. Tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>PESANAN BELIAN</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Pembekal</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Hantar Ke</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>No. PB</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Kuantiti</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>DRAF</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>DIHANTAR</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>DITERIMA SEPARA</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>DITERIMA</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>DITUTUP</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>BELUM DIBAYAR</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>DIBAYAR SEPARA</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>DIBAYAR</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>NYAHDAYAKAN %1 UNTUK ITEM PB</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>DAYAKAN %1 UNTUK ITEM PB</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>Nama penerima</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>Alamat penghantaran</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>Hubungan penghantaran</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>Hantar melalui</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>Nilai stok rendah mestilah nombor bulat, seperti 5.</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>Pesanan pembelian telah dihantar, tetapi jumlahnya tidak direkodkan sebagai perbelanjaan: peranan anda tidak boleh menggunakan Perbelanjaan. Sila minta pengguna yang mempunyai Perbelanjaan menambahnya.</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>Eksport Data</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>Data akan dieksport ke fail teks dengan sambungan CSV. Data akan dipisahkan sama ada dengan koma atau tab, bergantung pada pilihan dalam dialog tetapan. Selepas eksport, anda boleh membuka fail ini dalam Excel atau program lain pilihan anda untuk melihat, mencetak atau kegunaan lain. </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Data berjaya dieksport ke fail %1</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>Tidak semua baris dapat dibaca daripada pelayan pangkalan data, jadi tiada fail ditulis. Sila cuba lagi.</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>Sandaran</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Pilih...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>Sila pilih folder destinasi untuk sandaran</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Pilih Folder...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>Pilih EXE</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>Fail Exe (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Semua fail (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventori</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Jualan</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>Alat dump: mariadb-dump, yang disertakan dengan klien MariaDB (mysqldump juga boleh digunakan). Alat yang ditemui dalam PATH dicadangkan; taip atau pilih laluan lain.</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>Laluan mariadb-dump, cth. /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>Alat dump &quot;%1&quot; bukan program yang boleh dimulakan. Sila taip atau pilih laluan mariadb-dump (atau mysqldump).</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>Folder sandaran &quot;%1&quot; bukan folder yang wujud. Sila taip laluan penuhnya atau pilihnya.</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>Alat dump tidak dapat dimulakan: %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>Alat dump berhenti tanpa dijangka.</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>Alat dump tamat dengan kod keluar %1.</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>Alat dump tidak menulis sebarang fail sandaran.</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>Tiada pangkalan data yang sah dipilih.</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>Pangkalan data %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>Operasi sandaran berjaya diselesaikan. Semua data telah disimpan dalam fail SQL. Sila gunakan alat MySQL Workbench untuk memulihkan sandaran. Alat ini boleh didapati secara percuma dari </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>Sandaran GAGAL. Pangkalan data ini tidak disimpan:</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>Fail sandaran &quot;%1&quot; tidak dapat dibuat baharu (fail dengan nama itu sudah ada, atau folder tidak boleh ditulis). Sila cuba lagi.</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>Folder pemalam log masuk alat longgokan tidak dapat dibuat. Sila cuba lagi.</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>Penjana Kod Bar</translation>
    </message>
    <message>
        <source>QLabel
{
   font-weight:normal;
}</source>
        <translation>QLabel
{
   font-weight:normal;
}</translation>
    </message>
    <message>
        <source>Barcode Settings</source>
        <translation>Tetapan Kod Bar</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Jenis Kod Bar</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Lebar Kod Bar</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Tinggi Kod Bar</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Jarak Kod Bar</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Saiz Fon</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>Mod Cetakan</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>Mod Reka Bentuk</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>Kuantiti Cetakan</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Kuantiti setiap Kod</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>Susun Atur Cetakan</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Baris setiap Halaman</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Lajur setiap Halaman</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>Nilai Kod Bar</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>Masukkan kod produk atau nilai kod bar</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nama Produk</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Masukkan nama produk</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>Masukkan harga produk</translation>
    </message>
    <message>
        <source>QTextEdit
{
   max-height:12000px;
   max-width: 275px;
}</source>
        <translation>QTextEdit
{
   max-height:12000px;
   max-width: 275px;
}</translation>
    </message>
    <message>
        <source>Print name</source>
        <translation>Cetak nama</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>Cetak harga</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>Kod bar setiap baris</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>Nama produk setiap baris</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>Harga setiap baris</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Salin Imej</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Jana</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Imej kod bar telah disalin ke papan keratan. Anda boleh menampalnya ke dalam dokumen Word atau Excel atau mana-mana program lain pilihan anda, seperti Paint. Imej ini boleh diskalakan, dipangkas atau diubah suai, dan anda boleh mencipta helaian kod bar tersuai untuk dicetak.&lt;/p&gt; &lt;p&gt;Jika anda beralih ke mod Cetakan, anda boleh mencetak ke PDF dengan konfigurasi yang sama yang anda gunakan untuk mereka bentuk imej kod bar ini.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>Penjana Kod Bar</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>Imej kod bar telah disalin, dan anda boleh menampalnya ke dokumen atau lembaran kerja lain.</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>Penjana kod bar akan menjana label kod bar untuk nilai yang dimasukkan dalam kotak pada skrin ini. Fail PDF yang mengandungi semua label kod bar akan dijana. Sila simpan fail ini untuk dicetak. Adobe PDF Reader diperlukan untuk tujuan ini. Sila pasang pembaca PDF. Pemuatan fail mungkin mengambil masa beberapa saat selepas kod bar dijana. Anda boleh menyimpan fail ini di lokasi lain atau terus mencetaknya. Selepas mencetak kod bar, anda boleh menggunakannya untuk item inventori atau stok. Pengimbas kod bar akan membaca kod bar ini dan menghantarnya terus ke modul Tempat Jualan. Anda boleh menggunakan gunting atau pemotong untuk memotong helaian kepada label kod bar individu, yang boleh anda lekatkan pada item inventori atau stok.</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>Penjana Label Kod Bar</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>Sila masukkan satu atau lebih nilai kod dalam kotak.</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>Helaian label tidak dapat ditulis ke %1.</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>Baris stok tidak dapat dibaca: %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>Sunting Inventori</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Butiran Produk</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Kod Produk</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>Masukkan kod produk di sini</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Taip Kod Produk di sini, produk yang sepadan akan dipilih&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Kadar Cukai</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>Sub Item </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>Kod Stok/Kod Bar</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Masukkan Kod Bar untuk stok item ini. Satu produk boleh mempunyai banyak stok dengan kod bar atau kod yang berbeza&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>Jana Kod Stok Secara Automatik</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>Tetapan Butang POS</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>Tunjukkan sebagai butang POS                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>Butiran Stok</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>ITEM PERKHIDMATAN DAN TIADA KUANTITI</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>Pilih atau Tambah Stok</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>Pilih stok sedia ada daripada senarai juntai bawah, atau tambah baharu</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>Kos Belian Seunit *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Tanpa Cukai</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>Dengan Cukai</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>Harga Jualan *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>Diskaun (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>Kuantiti *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Sub Kuantiti</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>Ada Tarikh Luput</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>Tiada Tarikh Luput</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>Pembekal*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Tunjukkan Lagi Pilihan</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Paras Pesanan Semula</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Jika kuantiti jatuh di bawah paras ini, pesanan belian baharu akan dijana secara automatik&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Kuantiti Pesanan Semula</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Nombor Kelompok</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Masukkan jika ada</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Lokasi Simpanan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Kemas Kini</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>Tambah Stok Baharu</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Cari produk dan tekan Enter</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Tanpa %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Dengan %1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Kadar %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dialog ini membolehkan anda memasukkan stok baharu atau mengemas kini stok produk sedia ada.&lt;/p&gt; &lt;p&gt;Sila pilih produk terlebih dahulu dengan menaip kod produk atau nama, atau gunakan fungsi carian. Setiap produk boleh mempunyai beberapa stok. Sila pilih stok daripada senarai stok yang tersedia untuk dikemas kini, atau pilih &lt;b&gt;&apos;Tambah Baharu&apos;&lt;/b&gt; untuk menambah stok baharu. Setiap stok mesti diberikan kod atau kod bar yang unik. Pada mulanya stok pertama diberikan kod yang sama dengan produk, tetapi kod itu boleh ditukar pada bila-bila masa. Satu produk boleh mempunyai beberapa stok.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PETUA: PINTASAN KEKUNCI ENTER&lt;/b&gt; Menekan kekunci Enter pada medan yang boleh disunting sama dengan menekan butang Tambah atau Kemas Kini.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>Kemas Kini Item Inventori</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>Ralat: Sistem tidak menemui produk dengan kod ( %1 )</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>TIDAK DITEMUI</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>Kod %1 tidak sah. Sila masukkan kod yang sah sepanjang 1 hingga 50 aksara.</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>Ralat: Kod %1 sudah wujud untuk stok lain. Sila pilih kod lain.</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Ralat: Sila pilih tarikh luput yang sah.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>Ralat: Sila masukkan harga belian yang sah.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Ralat: Sila masukkan harga jualan yang sah.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>Ralat: Sila masukkan nilai angka untuk kuantiti.</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>Ralat: Kuantiti tidak boleh negatif.</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>Sila masukkan nilai angka untuk sub item.</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>Ralat: Sub kuantiti tidak boleh negatif.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Sila masukkan nilai angka untuk paras pesanan semula.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>Ralat: Sila masukkan nilai angka untuk kuantiti pesanan semula.</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>Ralat: Diskaun tidak sah. Sila masukkan nilai angka 0 hingga 99%199</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>Ralat: Sila pilih pembekal daripada senarai sedia ada atau tambah pembekal baharu.</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>Ralat: Sila pilih produk terlebih dahulu melalui kod atau nama.</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>Stok dengan kod %1 berjaya dikemas kini</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>Stok dengan kod %1 berjaya ditambah</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>Ralat berlaku semasa menambah atau mengemas kini stok</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>Ralat: Stok %1 telah berubah sementara itu dan kini %2. Tiada apa-apa yang disimpan; semak kuantiti dan kemas kini semula.</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>Ralat: Stok dengan kod %1 tidak lagi wujud. Tiada apa-apa yang disimpan.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Sembunyi</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>Sila masukkan kod stok sepanjang 1 hingga 50 aksara, atau biarkan satu kod dijana.</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>harga belian</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>harga jualan</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>kuantiti</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>sub kuantiti</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>diskaun</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ralat: %1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>ബാക്കി %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Tempat Jualan</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>Kod Pengimbas</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>Menunjukkan sama ada kod yang diimbas sampai ke medan pengimbas [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>Output pengimbas atau taip kod dan tekan Enter untuk memuatkan</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>Produk Dipilih</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Harga Jualan</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>Harga Tersuai</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>Masukkan Kod Item</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>Masukkan kod item [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>Diskaun %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>Diskaun dalam peratus daripada amaun baris</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskaun</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>Diskaun sebagai amaun untuk seluruh baris</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Padam Item</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>Padam baris yang dipilih [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Kuantiti</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Sub Kuantiti</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Tambah Item</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>Tambah item ke jualan [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>CUKAI</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>JUMLAH</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>DIBAYAR</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>BAKI</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>JENIS</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>No. Ruj.</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>Butang Produk</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tunjukkan Semua</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Laman Utama</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>Tunjukkan semua butang produk [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>Halaman sebelumnya [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Seterusnya</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>Halaman seterusnya [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>Butiran Invois</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Nombor Invois</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Tarikh Dihantar</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Status Bayaran</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Tarikh Akhir</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Cap Masa</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Kemas Kini Cap Masa</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Penghantaran</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mel</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Hubungan</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Hantar Melalui</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>Hantar ke alamat pelanggan</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>TIADA PELANGGAN DIPILIH</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>E-mel kepada Pelanggan...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>Carian Invois</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>Butiran Resit</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Nombor Resit</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Pelanggan</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>Cari Resit</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>Bayaran Tertangguh</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>Tutup skrin jualan [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>TUTUP</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>Lagi pilihan [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>LAGI</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>Mulakan jualan baharu [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>BAHARU</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>Cetak resit atau invois [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>CETAK</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>Resit atau invois sebagai PDF [F4]</translation>
    </message>
    <message>
        <source>F4</source>
        <translation>F4</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Pay the amount due and save [F5]</source>
        <translation>Bayar amaun perlu dibayar dan simpan [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>BAYAR BAKI</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>Simpan bayaran [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SIMPAN</translation>
    </message>
    <message>
        <source>Park the sale as a pending payment [F9]</source>
        <translation>Tahan jualan sebagai bayaran tertangguh [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>BAYAR KEMUDIAN</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>Mod pulangan [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>PULANGAN</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>Cari stok [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>CARI</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>Pelanggan [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>PELANGGAN</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>Tukar antara mod resit dan invois</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>MOD
RESIT</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MOD</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>INVOIS JUALAN</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>RESIT JUALAN</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>BELUM DIBAYAR</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>DIBAYAR SEPARA</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Nombor Rujukan</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>CUKAI JUALAN</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>JUMLAH %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>DIBAYAR %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>BAKI %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>Diskaun %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Cari produk dan tekan Enter untuk memilih</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tetapan POS&lt;/b&gt; Anda boleh membuka dialog tetapan melalui butang Lagi Pilihan atau dengan menekan F1. Sila sesuaikan mengikut penggunaan dan keperluan anda dengan bantuan dialog tetapan.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Pad Nombor Pada Skrin&lt;/b&gt; Untuk terminal skrin sentuh, kami menyediakan pad nombor maya pada skrin. Anda boleh memaparkannya dengan mengklik butang Lagi (menekan F1), kemudian butang Tunjukkan pad nombor pada skrin.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Kekunci Pintasan POS&lt;/b&gt; Kekunci yang berbeza dikaitkan dengan fungsi yang berbeza dalam POS. Anda boleh melihat semua kekunci pintasan dengan mengklik butang &lt;b&gt;Lagi&lt;/b&gt;, atau F1, kemudian butang &lt;b&gt;Tunjukkan Kekunci Pintasan&lt;/b&gt;. Jika anda menekan &lt;b&gt;Ctrl+K&lt;/b&gt;, panduan juga akan dibuka dalam pemapar PDF.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tetapan Bayar Pantas: &lt;/b&gt; Sila konfigurasikan tetapan bayar pantas daripada dialog tetapan atau menu Alatan.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Pengimbas Kod Bar: &lt;/b&gt;Jika anda menggunakan pengimbas kod bar, sila sambungkannya ke komputer atau peranti anda. Skrin Tempat Jualan akan menangkap kod bar daripada pengimbas. Sila konfigurasikan pengimbas mengikut arahan dalam dialog tetapan POS. Jika anda tidak menggunakan pengimbas kod bar, anda boleh menyahdayakannya dalam tetapan POS.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Pemilihan Produk: &lt;/b&gt;Anda boleh menggunakan butang produk bergambar pada skrin untuk memilih produk, atau menaip nama produk dalam kotak pemilihan produk.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>Halaman %1 daripada %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>Halaman Kategori %1 daripada %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>IMEJ TIDAK
 DITEMUI</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>TIDAK DIGUNAKAN</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Susun Atur Butang</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Susun Atur dan Saiz Butang Produk&lt;/b&gt;&lt;br&gt;&lt;br&gt;Butang ini boleh disesuaikan sepenuhnya. Anda boleh menyembunyikan atau menunjukkan tab Butang Produk ini daripada dialog Tetapan di bawah tetapan Tempat Jualan. Terdapat juga pilihan untuk menukar saiz butang. Anda juga boleh menambah atau mengurangkan bilangan baris dan lajur butang. Anda boleh membuka tetapan POS dengan menekan butang Lagi atau F1, kemudian mengklik butang Tetapan POS.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>Memulakan paparan tiang...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>Data tidak dapat diambil daripada inventori</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>Ralat berlaku semasa merekod transaksi. Sila semak sambungan pangkalan data jualan.</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>Stok %1 tidak dapat dikemas kini, jadi item tidak ditambah. Sila semak sambungan pangkalan data inventori.</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>Jualan item yang kehabisan stok. Sila kemas kini stok.</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>Item ini kehabisan stok</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>Item ini hanya boleh dijual secara keseluruhan. Sub Kuantiti mestilah 0.</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>Kuantiti yang diminta tidak tersedia. Terdapat %1 item dan %2 sub item dalam stok.</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>Sila masukkan nilai harga jualan yang sah.</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>Masukkan diskaun sama ada dalam % atau dalam amaun %1, bukan kedua-duanya.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>Diskaun tidak sah. Sila masukkan nilai diskaun angka 0 hingga 99%199 (%).</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>Diskaun tidak sah. Sila masukkan nilai diskaun yang sah. Contoh %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>Kuantiti tidak boleh negatif. Sila gunakan mod pulangan untuk item yang dipulangkan.</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>Sub kuantiti tidak boleh negatif. Sila gunakan mod pulangan untuk item yang dipulangkan.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Kuantiti</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Seunit</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>Sub Kuantiti</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Jumlah Baris</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Baris %1</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>Item Kehabisan Stok</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>Item ini kehabisan stok. Adakah anda masih mahu meneruskan jualan? Tekan Ya untuk meneruskan, dan Tidak untuk membatalkan.</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>Mod Invois dipilih.</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>MOD
INVOIS</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>Mod Resit dipilih, dan mod invois dinyahdayakan.</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>Tiada perubahan dan sudah disimpan.</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>Tiada jualan untuk disimpan.</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>Ralat berlaku. Invois tidak disimpan.</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>Invois disimpan.</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>Pelanggan dipilih : </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Pemilihan Pelanggan</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Pemilihan Pelanggan: &lt;/b&gt;Pelanggan telah dipilih. Data pelanggan akan dicetak pada invois jualan atau resit bersaiz besar dan disimpan dalam pangkalan data.  Bagi tiket atau resit kecil, nama pelanggan akan dicetak. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Bagaimana untuk nyahpilih?&lt;/b&gt; Ini ialah butang togol; setelah ditekan ia kekal dalam keadaan itu (dipilih). Sila tekan butang ini sekali lagi untuk nyahpilih pelanggan dan butang akan kembali ke keadaan biasa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>Pelanggan dinyahpilih.</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>PELANGGAN DIPILIH</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>Cap masa invois berjaya dikemas kini</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>Cap masa resit berjaya dikemas kini</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>Tiada jualan yang cap masanya boleh dikemas kini.</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Ralat berlaku. Cap masa gagal dikemas kini</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>Tiada baris dipilih daripada jadual jualan.</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>Apabila item yang telah dijual dipadam, transaksi songsang dilaksanakan. Ini bermakna stok, jumlah besar, cukai dan diskaun dilaraskan dengan sewajarnya dan item ditambah semula ke inventori.  Tillvane mengemas kini inventori dalam masa nyata, jadi semua langkah ini perlu. Sistem melaksanakan semua langkah ini secara automatik di latar belakang. </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>Jualan ini telah dibayar dan disimpan, jadi barisnya tidak boleh dipadam. Sila gunakan mod pulangan untuk item yang dipulangkan.</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>Baris ini tidak lagi disimpan; ia telah dialih keluar di kaunter lain.</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>Tiada stok ditemui dengan kod %1, jadi item tidak dipadam.</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>Ralat berlaku semasa memadam item</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Mod Pulangan</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Kini sistem berada dalam mod &lt;b&gt;Pulangan Item&lt;/b&gt;. Pada setiap jualan, item akan ditambah semula ke inventori dan jumlah akan dilaraskan. Sila tekan sekali lagi untuk kembali ke mod &lt;b&gt;Jualan Biasa&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Item yang mahu dipulangkan boleh dipilih sama ada melalui butang produk bergambar, dengan menaip nama produk/item, atau dengan memasukkan kod item/produk. Pastikan kuantiti dan diskaun sama seperti semasa jualan. Item yang dipulangkan akan ditunjukkan sebagai transaksi negatif dalam sistem.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Sila tunggu...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>Supaya tetapan berkuat kuasa, POS akan dimulakan semula sekarang.</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Panduan Pantas Tillvane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Kekunci Pintasan &amp; Panduan Mula Pantas: &lt;/b&gt; Tillvane POS kini akan membuka Panduan Mula Pantas dan Kekunci Pintasan POS dalam pemapar  PDF lalai. Anda boleh mencetaknya untuk rujukan. Terdapat juga cara pantas untuk membuka dokumen yang sama dengan menekan gabungan kekunci &lt;b&gt;Ctrl+K&lt;/b&gt;. Menekan kekunci Ctrl dan K pada papan kekunci akan membuka panduan mula pantas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Bayaran</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>Amaun dibayar kurang daripada amaun perlu dibayar. Adakah anda masih mahu menyimpan dalam keadaan ini?</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>Ralat berlaku semasa merekod maklumat bayaran</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>Ditambah ke Bayaran Tertangguh</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>Berjaya dibayar dan disimpan.</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Bayar</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>Fungsi Bayar akan menggantikan nilai semasa amaun dibayar dengan amaun perlu dibayar, dan akan melengkapkan serta menyimpan jualan semasa. Jika anda mahu menyimpan  keadaan semasa dengan nilai semasa, tekan butang Simpan sebaliknya.</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>Adakah anda mahu meneruskan dengan fungsi Bayar? Tekan Ya untuk meneruskan, dan Tidak untuk membatalkan.</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>Tutup POS?</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>Adakah anda benar-benar mahu menutup POS?</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>Ralat berlaku semasa membaca bayaran tertangguh.</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>Tertangguh (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>Tiada apa-apa untuk ditambah ke bayaran tertangguh. Cipta jualan terlebih dahulu.</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>Tiada item dalam jualan. Tiada apa-apa untuk ditambah ke bayaran tertangguh.</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Bayaran Tertangguh</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fungsi &lt;b&gt;Bayar Kemudian&lt;/b&gt; menambah jualan semasa ke bayaran tertangguh. Fungsi ini sangat berguna apabila anda mahu menahan bayaran seorang pelanggan tetapi mahu melayan pelanggan seterusnya. Ia juga berguna di restoran dan kafe, di mana pelanggan memesan dahulu dan membayar kemudian. Anda boleh menambah setiap pesanan pelanggan ke bayaran tertangguh dan membukanya kemudian apabila pelanggan bersedia untuk membayar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>Ralat berlaku semasa mencipta bayaran tertangguh.</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>Rujukan Bayaran</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>Bayaran_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>Jualan ini tidak lagi tertangguh: kaunter lain telah mengambilnya.</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>Ralat berlaku semasa mengambil bayaran tertangguh. Sila semak sambungan pangkalan data jualan.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Cetak ke PDF</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>Sila tukar tetapan pencetak Tempat Jualan daripada dialog Tetapan. Anda boleh menukar kepada pencetak desktop atau pencetak resit. Pada masa ini ia dikonfigurasikan untuk mencetak ke fail PDF. Pastikan Adobe Reader dipasang, kerana ia diperlukan untuk melihat resit PDF. Anda boleh membuka dialog Tetapan dengan mengklik butang Lagi atau F1 kemudian butang Tetapan.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Cetak Sekunder ke PDF</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>Pencetak sekunder digunakan untuk mencetak serentak ke pencetak lain. Setiap kali anda mencetak resit, bergantung pada tetapan pencetak, cetakan kedua akan dihantar ke pencetak sekunder. Ciri ini berguna di restoran apabila anda perlu mencetak serentak ke pencetak dapur. Sila tukar tetapan pencetak POS Sekunder daripada dialog Tetapan. Anda boleh menukar kepada pencetak desktop atau pencetak resit. Pada masa ini ia dikonfigurasikan untuk mencetak ke fail PDF. Pastikan Adobe Reader dipasang, kerana ia diperlukan untuk melihat resit PDF. Anda boleh membuka dialog Tetapan dengan mengklik butang Lagi atau F1 kemudian butang Tetapan.</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Arah Cetakan</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tetapan Resit:&lt;/b&gt; Anda boleh menukar tetapan resit daripada dialog Tetapan. Tetapan lalai adalah untuk kertas bersaiz 3 inci atau 76.2 mm. Anda mungkin perlu menukar tetapan pencetak terma anda juga. Pastikan anda memilih mod cetakan dokumen pada pencetak terma, dan bukan cetakan halaman demi halaman. Tillvane mencetak resit sebagai dokumen. Dialog tetapan boleh dibuka dengan mengklik butang Lagi dan kemudian pilihan Tetapan. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Pencetakan Logo pada Resit:&lt;/b&gt; Anda juga boleh menetapkan sama ada logo dicetak pada resit kecil daripada dialog tetapan, serta saiz logo pada resit.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Arah Cetakan Resit:&lt;/b&gt; Anda boleh menukar arah cetakan daripada dialog Tetapan di bawah tetapan Resit Kecil. Anda boleh memilih &lt;b&gt;Terbalik&lt;/b&gt; atau &lt;b&gt;Tegak&lt;/b&gt;. Pilihan anda akan mempengaruhi cetakan melalui pencetak resit dan cara resit keluar dari pencetak.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>Cetak PDF</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Fail %1 sudah dibuka atau dikunci. Sila tutup fail PDF ini dan cetak semula.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;E-mel kepada Pelanggan: &lt;/b&gt; Sistem kini akan menjana dokumen PDF dengan nama unik. Sistem juga akan membuka klien e-mel lalai pada mesin anda dengan mesej sedia untuk dihantar dan melampirkan dokumen PDF ini. Ciri ini berfungsi dengan Microsoft Outlook dan banyak klien e-mel lain. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Lokasi PDF yang Dijana: &lt;/b&gt; Secara lalai, dokumen PDF akan dijana dalam direktori berikut.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>Tiada pelanggan dipilih.</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>Sila mulakan invois baharu terlebih dahulu.</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>Sila mulakan resit baharu terlebih dahulu.</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>Menjana fail PDF...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>Melancarkan klien e-mel...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>Jualan %1 tidak ditemui.</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>Ralat berlaku semasa membaca jualan. Sila semak sambungan pangkalan data jualan.</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>Ini bukan invois yang sah.</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>Ini bukan resit yang sah, tetapi invois.</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>Invois tertangguh dibuka</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>Bayaran tertangguh dibuka</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>Invois dibuka</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>Resit jualan telah dibuka.</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>Tiada produk ditemui dengan kod %1</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Masukkan kod</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Kod Produk</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>Tiada produk dipilih. Sila pilih dengan menaip nama atau memasukkan kod.</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>Kaunter lain menjual daripada stok yang sama pada masa yang sama, jadi %1 tidak ditambah. Sila masukkan semula.</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>Harga jualan tidak boleh kurang daripada 0.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>Diskaun mestilah antara 0 dan 100 %.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>Diskaun mestilah antara 0 dan amaun baris sebanyak %1 %2.</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>MOD PULANGAN: item yang dimasukkan sekarang ialah bayaran balik. Tekan F7 untuk menamatkannya.</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>Mod pulangan dimatikan: item yang dimasukkan sekarang akan dijual.</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>Tiada stok ditemui dengan kod %1</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>Kod stok %1 tidak sah.</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>Kuantiti tidak sah. Sila masukkan nilai kuantiti berangka.</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>Sub item tidak sah. Sila masukkan nilai sub item berangka.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Kebenaran</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>Anda tidak dibenarkan menggunakan fungsi ini. Sila hubungi pengguna PENTADBIR Tillvane dan minta kebenaran Pengurusan Jualan.</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>Tiada perubahan sejak simpanan terakhir.</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>Jumlah dibayar kurang daripada jumlah perlu dibayar</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>Satu baris memerlukan kuantiti: masukkan sekurang-kurangnya satu item atau sub-item.</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>Satu baris memuatkan paling banyak %1 unit %2.</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>Harga dan jumlah baris mestilah nombor di bawah %1.</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>ഈ വിൽപ്പനയുടെ സംഭരിച്ച വരികളുടെ ആകെ %1 ആണ്, സംഭരിക്കാനിരുന്ന ആകെ തുകയല്ല. സംഭരിച്ച വരികൾ ഇപ്പോൾ കാണിക്കുന്നു: ദയവായി അവ പരിശോധിച്ച് വീണ്ടും സംഭരിക്കുക.</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>റീഫണ്ട് %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>Halaman %1 daripada %2+ </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>Halaman Kategori %1 daripada %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>%1 tidak dilaksanakan: tutup tetingkap yang terbuka dahulu.</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>Diskaun adalah untuk item seterusnya yang dimasukkan; ia tidak mengubah baris yang dipilih. Untuk mengubah baris itu, padamkannya dan masukkan semula dengan diskaun.</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>Satu baris memuatkan paling banyak %1 subunit.</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>Harga yang ditaip mesti di bawah %1.</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>Klik tidak dilaksanakan: tutup tetingkap yang terbuka dahulu.</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>വിൽപ്പന %1 പണമടച്ച് സേവ് ചെയ്തു: അതിന്റെ രസീത് അച്ചടിക്കാം, അടുത്ത ഇനം പുതിയ വിൽപ്പന തുടങ്ങും.</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>വിൽപ്പന %1 മാറ്റിവച്ചു: അടുത്ത ഇനം പുതിയ വിൽപ്പന തുടങ്ങും.</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>വിൽപ്പന %1 ഇപ്പോഴും മാറ്റിവച്ചിരിക്കുന്നു, അതിനാൽ ഒന്നും ചെയ്തില്ല. തുടരാൻ ബാക്കി പേയ്‌മെന്റുകളിൽ നിന്ന് അത് തിരിച്ചെടുക്കുക.</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>Tel: 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>harga jualan</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>diskaun</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>kadar cukai</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>Stok %1 tidak boleh dijual: %2 Sila betulkannya dalam inventori.</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Backspace</source>
        <translation>Undur ruang</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Kosongkan</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Kosongkan Semua</translation>
    </message>
    <message>
        <source>MC</source>
        <translation>MC</translation>
    </message>
    <message>
        <source>MR</source>
        <translation>MR</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>M+</source>
        <translation>M+</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>±</source>
        <translation>±</translation>
    </message>
    <message>
        <source>÷</source>
        <translation>÷</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Sqrt</source>
        <translation>Sqrt</translation>
    </message>
    <message>
        <source>x²</source>
        <translation>x²</translation>
    </message>
    <message>
        <source>1/x</source>
        <translation>1/x</translation>
    </message>
    <message>
        <source>=</source>
        <translation>=</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Kalkulator</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>Maklumat Syarikat atau Perniagaan</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nama Syarikat</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>Alamat Syarikat</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Nombor Telefon</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>Nama atau ID Kedai</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ID Terminal</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>Cetak maklumat syarikat pada laporan dan invois</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>Logo Syarikat</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>Laluan Logo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>Saiz Logo</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>Cetak logo syarikat pada laporan dan invois</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>Butiran Penghantaran untuk Pesanan Belian</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Alamat Penghantaran</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Nombor Hubungan</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Pilih Imej Produk</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Fail Imej (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>Pangkalan Data Jualan</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>Nama Pangkalan Data Jualan</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>Nombor Siri Permulaan Resit atau Invois</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>Nombor siri yang ditunjukkan pada resit atau invois jualan akan bermula daripada nombor ini.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Nama Pangkalan Data</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>Nama pangkalan data kosong. Sila masukkan nama untuk pangkalan data jualan.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Siri</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>Sila masukkan nilai angka yang sah lebih besar daripada sifar untuk nombor siri.</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>Sila masukkan nilai angka lebih besar daripada sifar untuk nombor siri.</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>Simbol Mata Wang</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>Digit Sub Mata Wang (Digit Selepas Tanda Perpuluhan)</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>Digit Sub Mata Wang untuk Amaun Akhir di Tempat Jualan  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>Amaun akhir akan dibundarkan mengikut tetapan ini di Tempat Jualan</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>Tanda Perpuluhan dan Pemisah Ribuan</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>Pilih Format Bahasa</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>Tanda perpuluhan dan pemisah ribuan tidak sama dalam bahasa dan negara yang berbeza. Sila pilih format bahasa daripada senarai berikut untuk memformat amaun mata wang dan kuantiti.</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>CONTOH AMAUN 12345678.32 AKAN DITUNJUKKAN SEBAGAI %1 </translation>
    </message>
    <message>
        <source>AnyLanguage</source>
        <translation>Sebarang Bahasa</translation>
    </message>
    <message>
        <source>English/UnitedStates</source>
        <translation>Inggeris/Amerika Syarikat</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abkhazia</translation>
    </message>
    <message>
        <source>Oromo</source>
        <translation>Oromo</translation>
    </message>
    <message>
        <source>Afar</source>
        <translation>Afar</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Afrikaans</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albania</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharic</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arab</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenia</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assam</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Aymara</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaijan</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Bashkir</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Benggali</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>Dzongkha</translation>
    </message>
    <message>
        <source>Bihari</source>
        <translation>Bihari</translation>
    </message>
    <message>
        <source>Bislama</source>
        <translation>Bislama</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Breton</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Burma</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Belarus</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalonia</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cina</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corsica</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croatia</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Denmark</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Belanda</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inggeris</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonia</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Faroe</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Fiji</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Perancis</translation>
    </message>
    <message>
        <source>WesternFrisian</source>
        <translation>Frisian Barat</translation>
    </message>
    <message>
        <source>Gaelic</source>
        <translation>Gaelic</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicia</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgia</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Jerman</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Greenlandic</source>
        <translation>Greenland</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>Guarani</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujerat</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ibrani</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hungary</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Iceland</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesia</translation>
    </message>
    <message>
        <source>Interlingua</source>
        <translation>Interlingua</translation>
    </message>
    <message>
        <source>Interlingue</source>
        <translation>Interlingue</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Inuktitut</translation>
    </message>
    <message>
        <source>Inupiak</source>
        <translation>Inupiak</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Ireland</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Itali</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Jepun</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Jawa</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>Kashmir</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazakhstan</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Kirghiz</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korea</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdish</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>Rundi</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laos</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Latvia</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lithuania</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedonia</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malagasy</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Melayu</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Malta</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>Maori</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marathi</translation>
    </message>
    <message>
        <source>Marshallese</source>
        <translation>Marshall</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongolia</translation>
    </message>
    <message>
        <source>NauruLanguage</source>
        <translation>Nauru</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepal</translation>
    </message>
    <message>
        <source>NorwegianBokmal</source>
        <translation>Bokmål Norway</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Occitania</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Pashto</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Parsi</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Poland</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugis</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Quechua</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romansh</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romania</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusia</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>Samoa</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>Sango</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sanskrit</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbia</translation>
    </message>
    <message>
        <source>Ossetic</source>
        <translation>Ossete</translation>
    </message>
    <message>
        <source>SouthernSotho</source>
        <translation>Sotho Selatan</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>Tswana</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>Shona</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindhi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Sinhala</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Swati</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovak</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovenia</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Sepanyol</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Sunda</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sweden</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Sardinia</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tajik</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tatar</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thai</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibet</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrinya</translation>
    </message>
    <message>
        <source>Tongan</source>
        <translation>Tonga</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turki</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>Turkmen</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Tahiti</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Uighur</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbekistan</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnam</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>Volapuk</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Wales</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>Wolof</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Xhosa</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Yiddish</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Yoruba</translation>
    </message>
    <message>
        <source>Zhuang</source>
        <translation>Zhuang</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Zulu</translation>
    </message>
    <message>
        <source>NorwegianNynorsk</source>
        <translation>Nynorsk Norway</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnia</translation>
    </message>
    <message>
        <source>Divehi</source>
        <translation>Divehi</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornish</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Akan</translation>
    </message>
    <message>
        <source>Konkani</source>
        <translation>Konkani</translation>
    </message>
    <message>
        <source>Ga</source>
        <translation>Ga</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Igbo</translation>
    </message>
    <message>
        <source>Kamba</source>
        <translation>Kamba</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>Syriac</translation>
    </message>
    <message>
        <source>Blin</source>
        <translation>Blin</translation>
    </message>
    <message>
        <source>Geez</source>
        <translation>Geez</translation>
    </message>
    <message>
        <source>Koro</source>
        <translation>Koro</translation>
    </message>
    <message>
        <source>Sidamo</source>
        <translation>Sidamo</translation>
    </message>
    <message>
        <source>Atsam</source>
        <translation>Atsam</translation>
    </message>
    <message>
        <source>Tigre</source>
        <translation>Tigre</translation>
    </message>
    <message>
        <source>Jju</source>
        <translation>Jju</translation>
    </message>
    <message>
        <source>Friulian</source>
        <translation>Friulian</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>Ewe</translation>
    </message>
    <message>
        <source>Walamo</source>
        <translation>Walamo</translation>
    </message>
    <message>
        <source>Hawaiian</source>
        <translation>Hawaii</translation>
    </message>
    <message>
        <source>Tyap</source>
        <translation>Tyap</translation>
    </message>
    <message>
        <source>Nyanja</source>
        <translation>Nyanja</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>Filipina</translation>
    </message>
    <message>
        <source>SwissGerman</source>
        <translation>Jerman Switzerland</translation>
    </message>
    <message>
        <source>SichuanYi</source>
        <translation>Yi Sichuan</translation>
    </message>
    <message>
        <source>Kpelle</source>
        <translation>Kpelle</translation>
    </message>
    <message>
        <source>LowGerman</source>
        <translation>Jerman Rendah</translation>
    </message>
    <message>
        <source>SouthNdebele</source>
        <translation>Ndebele Selatan</translation>
    </message>
    <message>
        <source>NorthernSotho</source>
        <translation>Sotho Utara</translation>
    </message>
    <message>
        <source>NorthernSami</source>
        <translation>Sami Utara</translation>
    </message>
    <message>
        <source>Taroko</source>
        <translation>Taroko</translation>
    </message>
    <message>
        <source>Gusii</source>
        <translation>Gusii</translation>
    </message>
    <message>
        <source>Taita</source>
        <translation>Taita</translation>
    </message>
    <message>
        <source>Fulah</source>
        <translation>Fulah</translation>
    </message>
    <message>
        <source>Kikuyu</source>
        <translation>Kikuyu</translation>
    </message>
    <message>
        <source>Samburu</source>
        <translation>Samburu</translation>
    </message>
    <message>
        <source>Sena</source>
        <translation>Sena</translation>
    </message>
    <message>
        <source>NorthNdebele</source>
        <translation>Ndebele Utara</translation>
    </message>
    <message>
        <source>Rombo</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Tachelhit</source>
        <translation>Tachelhit</translation>
    </message>
    <message>
        <source>Kabyle</source>
        <translation>Kabyle</translation>
    </message>
    <message>
        <source>Nyankole</source>
        <translation>Nyankole</translation>
    </message>
    <message>
        <source>Bena</source>
        <translation>Bena</translation>
    </message>
    <message>
        <source>Vunjo</source>
        <translation>Vunjo</translation>
    </message>
    <message>
        <source>Bambara</source>
        <translation>Bambara</translation>
    </message>
    <message>
        <source>Embu</source>
        <translation>Embu</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>Cherokee</translation>
    </message>
    <message>
        <source>Morisyen</source>
        <translation>Morisyen</translation>
    </message>
    <message>
        <source>Makonde</source>
        <translation>Makonde</translation>
    </message>
    <message>
        <source>Langi</source>
        <translation>Langi</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>Ganda</translation>
    </message>
    <message>
        <source>Bemba</source>
        <translation>Bemba</translation>
    </message>
    <message>
        <source>Kabuverdianu</source>
        <translation>Kabuverdianu</translation>
    </message>
    <message>
        <source>Meru</source>
        <translation>Meru</translation>
    </message>
    <message>
        <source>Kalenjin</source>
        <translation>Kalenjin</translation>
    </message>
    <message>
        <source>Nama</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Machame</source>
        <translation>Machame</translation>
    </message>
    <message>
        <source>Colognian</source>
        <translation>Colognian</translation>
    </message>
    <message>
        <source>Masai</source>
        <translation>Masai</translation>
    </message>
    <message>
        <source>Soga</source>
        <translation>Soga</translation>
    </message>
    <message>
        <source>Luyia</source>
        <translation>Luyia</translation>
    </message>
    <message>
        <source>Asu</source>
        <translation>Asu</translation>
    </message>
    <message>
        <source>Teso</source>
        <translation>Teso</translation>
    </message>
    <message>
        <source>Saho</source>
        <translation>Saho</translation>
    </message>
    <message>
        <source>KoyraChiini</source>
        <translation>Koyra Chiini</translation>
    </message>
    <message>
        <source>Rwa</source>
        <translation>Rwa</translation>
    </message>
    <message>
        <source>Luo</source>
        <translation>Luo</translation>
    </message>
    <message>
        <source>Chiga</source>
        <translation>Chiga</translation>
    </message>
    <message>
        <source>CentralMoroccoTamazight</source>
        <translation>Tamazight Atlas Tengah</translation>
    </message>
    <message>
        <source>KoyraboroSenni</source>
        <translation>Koyraboro Senni</translation>
    </message>
    <message>
        <source>Shambala</source>
        <translation>Shambala</translation>
    </message>
    <message>
        <source>Bodo</source>
        <translation>Bodo</translation>
    </message>
    <message>
        <source>Avaric</source>
        <translation>Avaric</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Chechen</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Slavik Gereja</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Chuvash</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>Cree</translation>
    </message>
    <message>
        <source>Haitian</source>
        <translation>Haiti</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>Herero</translation>
    </message>
    <message>
        <source>HiriMotu</source>
        <translation>Hiri Motu</translation>
    </message>
    <message>
        <source>Kanuri</source>
        <translation>Kanuri</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>Komi</translation>
    </message>
    <message>
        <source>Kongo</source>
        <translation>Kongo</translation>
    </message>
    <message>
        <source>Kwanyama</source>
        <translation>Kwanyama</translation>
    </message>
    <message>
        <source>Limburgish</source>
        <translation>Limburgish</translation>
    </message>
    <message>
        <source>LubaKatanga</source>
        <translation>Luba-Katanga</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxembourg</translation>
    </message>
    <message>
        <source>Navaho</source>
        <translation>Navajo</translation>
    </message>
    <message>
        <source>Ndonga</source>
        <translation>Ndonga</translation>
    </message>
    <message>
        <source>Ojibwa</source>
        <translation>Ojibwa</translation>
    </message>
    <message>
        <source>Pali</source>
        <translation>Pali</translation>
    </message>
    <message>
        <source>Walloon</source>
        <translation>Walloon</translation>
    </message>
    <message>
        <source>Aghem</source>
        <translation>Aghem</translation>
    </message>
    <message>
        <source>Basaa</source>
        <translation>Basaa</translation>
    </message>
    <message>
        <source>Zarma</source>
        <translation>Zarma</translation>
    </message>
    <message>
        <source>Duala</source>
        <translation>Duala</translation>
    </message>
    <message>
        <source>JolaFonyi</source>
        <translation>Jola-Fonyi</translation>
    </message>
    <message>
        <source>Ewondo</source>
        <translation>Ewondo</translation>
    </message>
    <message>
        <source>Bafia</source>
        <translation>Bafia</translation>
    </message>
    <message>
        <source>MakhuwaMeetto</source>
        <translation>Makhuwa-Meetto</translation>
    </message>
    <message>
        <source>Mundang</source>
        <translation>Mundang</translation>
    </message>
    <message>
        <source>Kwasio</source>
        <translation>Kwasio</translation>
    </message>
    <message>
        <source>Nuer</source>
        <translation>Nuer</translation>
    </message>
    <message>
        <source>Sakha</source>
        <translation>Sakha</translation>
    </message>
    <message>
        <source>Sangu</source>
        <translation>Sangu</translation>
    </message>
    <message>
        <source>CongoSwahili</source>
        <translation>Swahili Congo</translation>
    </message>
    <message>
        <source>Tasawaq</source>
        <translation>Tasawaq</translation>
    </message>
    <message>
        <source>Vai</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Walser</source>
        <translation>Walser</translation>
    </message>
    <message>
        <source>Yangben</source>
        <translation>Yangben</translation>
    </message>
    <message>
        <source>Avestan</source>
        <translation>Avestan</translation>
    </message>
    <message>
        <source>Asturian</source>
        <translation>Asturia</translation>
    </message>
    <message>
        <source>Ngomba</source>
        <translation>Ngomba</translation>
    </message>
    <message>
        <source>Kako</source>
        <translation>Kako</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta’</translation>
    </message>
    <message>
        <source>Ngiemboon</source>
        <translation>Ngiemboon</translation>
    </message>
    <message>
        <source>Aragonese</source>
        <translation>Aragon</translation>
    </message>
    <message>
        <source>Akkadian</source>
        <translation>Akkadia</translation>
    </message>
    <message>
        <source>AncientEgyptian</source>
        <translation>Mesir Purba</translation>
    </message>
    <message>
        <source>AncientGreek</source>
        <translation>Greek Purba</translation>
    </message>
    <message>
        <source>Aramaic</source>
        <translation>Aram</translation>
    </message>
    <message>
        <source>Balinese</source>
        <translation>Bali</translation>
    </message>
    <message>
        <source>Bamun</source>
        <translation>Bamun</translation>
    </message>
    <message>
        <source>BatakToba</source>
        <translation>Batak Toba</translation>
    </message>
    <message>
        <source>Buginese</source>
        <translation>Bugis</translation>
    </message>
    <message>
        <source>Buhid</source>
        <translation>Buhid</translation>
    </message>
    <message>
        <source>Carian</source>
        <translation>Caria</translation>
    </message>
    <message>
        <source>Chakma</source>
        <translation>Chakma</translation>
    </message>
    <message>
        <source>ClassicalMandaic</source>
        <translation>Mandaik Klasik</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Coptic</translation>
    </message>
    <message>
        <source>Dogri</source>
        <translation>Dogri</translation>
    </message>
    <message>
        <source>EasternCham</source>
        <translation>Cham Timur</translation>
    </message>
    <message>
        <source>EasternKayah</source>
        <translation>Kayah Timur</translation>
    </message>
    <message>
        <source>Etruscan</source>
        <translation>Etruscan</translation>
    </message>
    <message>
        <source>Gothic</source>
        <translation>Gothic</translation>
    </message>
    <message>
        <source>Hanunoo</source>
        <translation>Hanunoo</translation>
    </message>
    <message>
        <source>Ingush</source>
        <translation>Ingush</translation>
    </message>
    <message>
        <source>LargeFloweryMiao</source>
        <translation>Miao Bunga Besar</translation>
    </message>
    <message>
        <source>Lepcha</source>
        <translation>Lepcha</translation>
    </message>
    <message>
        <source>Limbu</source>
        <translation>Limbu</translation>
    </message>
    <message>
        <source>Lisu</source>
        <translation>Lisu</translation>
    </message>
    <message>
        <source>Lu</source>
        <translation>Luba-Lulua</translation>
    </message>
    <message>
        <source>Lycian</source>
        <translation>Lycia</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydia</translation>
    </message>
    <message>
        <source>Mandingo</source>
        <translation>Mandingo</translation>
    </message>
    <message>
        <source>Manipuri</source>
        <translation>Manipuri</translation>
    </message>
    <message>
        <source>Meroitic</source>
        <translation>Meroitik</translation>
    </message>
    <message>
        <source>NorthernThai</source>
        <translation>Thai Utara</translation>
    </message>
    <message>
        <source>OldIrish</source>
        <translation>Ireland Lama</translation>
    </message>
    <message>
        <source>OldNorse</source>
        <translation>Norse Lama</translation>
    </message>
    <message>
        <source>OldPersian</source>
        <translation>Parsi Lama</translation>
    </message>
    <message>
        <source>OldTurkish</source>
        <translation>Turki Lama</translation>
    </message>
    <message>
        <source>Pahlavi</source>
        <translation>Pahlavi</translation>
    </message>
    <message>
        <source>Parthian</source>
        <translation>Parthia</translation>
    </message>
    <message>
        <source>Phoenician</source>
        <translation>Phoenicia</translation>
    </message>
    <message>
        <source>PrakritLanguage</source>
        <translation>Prakrit</translation>
    </message>
    <message>
        <source>Rejang</source>
        <translation>Rejang</translation>
    </message>
    <message>
        <source>Sabaean</source>
        <translation>Saba</translation>
    </message>
    <message>
        <source>Samaritan</source>
        <translation>Samaria</translation>
    </message>
    <message>
        <source>Santali</source>
        <translation>Santali</translation>
    </message>
    <message>
        <source>Saurashtra</source>
        <translation>Saurashtra</translation>
    </message>
    <message>
        <source>Sora</source>
        <translation>Sora</translation>
    </message>
    <message>
        <source>Sylheti</source>
        <translation>Sylheti</translation>
    </message>
    <message>
        <source>Tagbanwa</source>
        <translation>Tagbanwa</translation>
    </message>
    <message>
        <source>TaiDam</source>
        <translation>Tai Dam</translation>
    </message>
    <message>
        <source>TaiNua</source>
        <translation>Tai Nua</translation>
    </message>
    <message>
        <source>Ugaritic</source>
        <translation>Ugarit</translation>
    </message>
    <message>
        <source>Akoose</source>
        <translation>Akoose</translation>
    </message>
    <message>
        <source>Lakota</source>
        <translation>Lakota</translation>
    </message>
    <message>
        <source>StandardMoroccanTamazight</source>
        <translation>Tamazight Maghribi Standard</translation>
    </message>
    <message>
        <source>Sub currency digits must be a whole number of 1 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>Digit sub mata wang mestilah nombor bulat 1 atau lebih, seperti 2; &quot;%1&quot; bukan nombor sedemikian.</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>Digit sub mata wang untuk amaun akhir mestilah nombor bulat 0 atau lebih, seperti 2; &quot;%1&quot; bukan nombor sedemikian.</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Tetapan Mata Wang</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos; bukan nama pangkalan data yang sah. Nama pangkalan data mengandungi 1 hingga 64 aksara daripada huruf A hingga Z dan a hingga z, digit 0 hingga 9 dan &apos;_&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>Tidak dapat menyambung ke &apos;%1&apos;</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> Sila pastikan pelayan MySql sedang berjalan. Pilih pangkalan data yang sah untuk versi ini, atau cipta yang baharu.</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>Nombor resit pertama &apos;%1&apos; tidak sah. Sila masukkan nombor bulat yang terdiri daripada digit sahaja, tidak melebihi %2.</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>Skrip penciptaan pangkalan data tidak dapat dibaca.</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>Naik Taraf Pangkalan Data Jualan</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>Pangkalan data jualan aktif telah berjaya dinaik taraf.</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>Naik Taraf Pangkalan Data</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>Pangkalan data inventori yang dipilih akan dinaik taraf ke versi terkini, dan ini mungkin mengambil masa beberapa minit bergantung pada saiz pangkalan data anda.</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>Pangkalan data jualan yang dipilih akan dinaik taraf ke versi terkini, dan ini mungkin mengambil masa beberapa minit bergantung pada saiz pangkalan data anda.</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>Naik Taraf Pangkalan Data Utama</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>Pangkalan data inventori utama anda telah berjaya dinaik taraf. Terdapat fungsi baharu dalam versi ini. Anda boleh menetapkan soalan keselamatan untuk pengguna ADMINISTRATOR daripada dialog Pengguna. Ini akan membantu anda log masuk sekiranya terlupa kata laluan. Sila tetapkan soalan keselamatan sekarang.</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>Pangkalan data inventori utama anda telah berjaya dinaik taraf. Kami telah menambah medan status bayaran dalam pesanan belian. Sila semak pesanan belian anda dan kemas kini medan status bayaran dan amaun dibayar bagi pesanan belian. </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>Kata laluan pengguna ini tidak dapat dibawa: %1. Mereka tidak boleh log masuk sehingga pengguna ADMINISTRATOR menetapkan kata laluan baharu untuk setiap seorang dalam dialog Pengguna. Kata laluan pengguna ADMINISTRATOR boleh ditetapkan di skrin log masuk (&quot;Tetapkan Kata Laluan Pentadbir...&quot;) oleh sesiapa yang menaip log masuk pelayan pangkalan data yang boleh menulis pangkalan data ini.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos; bukan pangkalan data yang sah untuk versi ini. Pilih pangkalan data yang sah untuk versi ini, atau cipta yang baharu.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>Pelayan pangkalan data sedang berjalan, tetapi ia menolak &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>Pangkalan data tidak lagi berada pada versi %1: program lain mungkin telah menaik tarafnya sementara itu.</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>Kategori dan kadar cukai baris yang dijual dibaca daripada pangkalan data inventori produknya.</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>Pilih pangkalan data inventori yang dimiliki oleh jualan ini sebagai yang aktif, kemudian buka semula pangkalan data jualan ini.</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>Tiada pangkalan data inventori dipilih.</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>Pelayan tidak mempunyai pangkalan data inventori &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>Pangkalan data inventori &apos;%1&apos; tidak mengandungi mana-mana produk yang dijual.</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>Menaik taraf pangkalan data &apos;%1&apos;: langkah %2 daripada %3, dari %4 ke %5. Sila tunggu...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>Pangkalan data sedang dinaik taraf.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>Pangkalan data &apos;%1&apos; tidak dapat dinaik taraf: langkah %2 daripada %3, dari %4 ke %5, gagal: %6

Pangkalan data kekal pada versi %4 dan tidak boleh digunakan oleh versi program ini. Tiada apa-apa daripada langkah yang gagal dikira: ia dijalankan semula dari awal apabila pangkalan data dibuka seterusnya.</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>Kata laluan tidak dapat di-hash.</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>Jualan disimpan tanpa masa: %1. Kini ia membawa masa %2, di luar setiap tempoh yang diminta oleh laporan, seperti sebelum ini.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 dan %2 lagi</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>Pengguna yang peranannya tidak dikenali oleh versi ini: %1. Setiap peranan sedemikian disimpan dengan namanya sendiri dan tidak boleh menggunakan sebarang modul: penggunanya boleh log masuk tetapi tidak boleh menggunakan apa-apa sehingga pengguna ADMINISTRATOR memberikan modul kepada peranan itu dalam Urus Peranan. Peranan dan penggunanya: %2.</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>Pesanan belian yang statusnya tidak dikenali oleh versi ini: %1. Kini ia draf, yang tidak mengubah sebarang stok: sila semak dan tetapkan statusnya. Pesanan dan status lamanya: %2.</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>Tiada harga tanpa cukai yang memberikan %1 dengan cukai pada %2 %: %3 akan dikenakan.</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>Tiada e-mel disediakan: alamat atau subjek mengandungi pemisah baris. Sila betulkan alamat e-mel.</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>ഒരു മെയിൽ പ്രോഗ്രാമും ഇ-മെയിൽ തുറന്നില്ല. PDF ചേർത്ത അതിന്റെ ഡ്രാഫ്റ്റ് %1-ൽ എഴുതി: നിങ്ങളുടെ മെയിൽ പ്രോഗ്രാം ഉപയോഗിച്ച് അത് തുറക്കുക.</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Do not show me this message again      </source>
        <translation>Jangan tunjukkan mesej ini lagi      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>PENGURUSAN PERBELANJAAN</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Tambah Baharu...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Sunting...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Simpan sebagai PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Sembunyi atau Tunjukkan Carian</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>Tarikh Perbelanjaan   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tunjukkan Semua</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Perbelanjaan</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Dayakan isihan jadual data</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>Bertarikh</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>AMAUN</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>KETERANGAN</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Padam Perbelanjaan</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>Adakah anda benar-benar mahu memadam %1 perbelanjaan yang dipilih?</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>%1 daripada %2 perbelanjaan yang dipilih tidak dapat dipadam.</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>LAPORAN PERBELANJAAN</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>Perbelanjaan tidak boleh negatif: masukkan jumlah yang dibelanjakan, 0 atau lebih.</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>Perbelanjaan mesti kurang daripada %1.</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>Tetapan Serantau</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Format Tarikh</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Format Masa</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>Bahasa Antara Muka Pengguna</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>Pembatas Data untuk Import dan Eksport</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>Pembatas Data Fail CSV</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>Penskalaan (Saiz teks dan item antara muka pengguna lain)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>Tema Paparan</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema Gelap</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Tema Cerah</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>Tiada Tema</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>Mod Sub Item</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>Dayakan pilihan ini jika anda mahu menjual dan mengurus sub kuantiti. Mod ini berguna jika anda mahu menjual dalam pecahan. Contohnya 500g daripada pek 1000g, atau sebotol daripada pek enam botol.</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>Dayakan Mod Sub Item     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> Apakah ini? </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>Carian Autolengkap</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>Padanan bermula dengan istilah carian</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>Padanan mengandungi istilah carian</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Koma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Koma bertitik</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 Jam</translation>
    </message>
    <message>
        <source>AM/PM</source>
        <translation>AM/PM</translation>
    </message>
    <message>
        <source>am/pm</source>
        <translation>am/pm</translation>
    </message>
    <message>
        <source>language Change</source>
        <translation>Penukaran bahasa</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Tetapan bahasa telah ditukar.  Supaya perubahan berkuat kuasa, Tillvane akan dimulakan semula sekarang. Tekan Ya untuk mula semula secara automatik, atau Tidak untuk mula semula secara manual kemudian.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Penskalaan</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Mod penskalaan telah ditukar. Supaya perubahan berkuat kuasa, Tillvane akan dimulakan semula sekarang. Tekan Ya untuk mula semula secara automatik, atau Tidak untuk mula semula secara manual kemudian.</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Faktor penskalaan telah ditukar. Supaya perubahan berkuat kuasa, Tillvane akan dimulakan semula sekarang. Tekan Ya untuk mula semula secara automatik, atau Tidak untuk mula semula secara manual kemudian.</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>Bantuan Sub Item</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mod ini berguna apabila anda memerlukan kawalan halus ke atas kuantiti produk yang dijual. Dayakan mod ini jika anda mahu menjual sub kuantiti.&lt;/p&gt; &lt;p&gt;Contohnya, jika anda menambah pek 12 botol minuman sebagai produk dan mahu menjual kedua-dua botol individu dan pek 12 botol. Jika mod ini  didayakan, harga untuk satu botol akan dikira secara automatik dan sistem akan membenarkan anda memasukkan bilangan botol sebagai sub kuantiti. &lt;/p&gt; &lt;p&gt;Contoh lain ialah menjual item yang memerlukan pengiraan harga berdasarkan berat. Contohnya anda boleh menambah  harga 1Kg gula dalam sistem. Jika mod ini didayakan, harga gula dalam gram akan dikira  secara automatik oleh sistem.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>Gambaran Keseluruhan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Pengguna Semasa&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Nama Syarikat&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ID Kedai&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Simbol Mata Wang&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Nama Cukai Jualan&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ID Terminal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>Gambaran Keseluruhan Inventori</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Jumlah Pembekal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Jumlah Produk&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Jumlah Item Inventori&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Nilai Inventori Dibeli&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Jumlah Pelanggan&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Jumlah Pesanan Belian&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>Gambaran Keseluruhan Jualan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Jualan Hari Ini&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Jualan Semalam&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Jualan 7 Hari Lepas&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Akses Pantas</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>Tambah Produk</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>Tambah Inventori</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sandaran</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Pangkalan Data</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Pengguna</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Pembekal</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Pelanggan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>BELUM DITETAPKAN</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>TIDAK TERSEDIA</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>Kebenaran Modul</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>Anda tidak dibenarkan mengakses laporan sistem. Sila hubungi pengguna PENTADBIR Tillvane dan minta kebenaran pengurusan laporan.</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>Pilihan Eksport Inventori</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>Sila nyatakan sama ada anda mahu mengeksport harga belian dan jualan dengan atau tanpa cukai</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Harga Belian</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>Dengan Cukai</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Tanpa Cukai</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Harga Jualan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>Sila nyatakan sama ada anda mahu mengeksport harga belian dan jualan dengan atau tanpa %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Dengan %1</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Tanpa %1</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>IMPORT DAN KEMAS KINI PRODUK, INVENTORI ATAU STOK</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>LANGKAH 1                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>Jana templat CSV (Dipisahkan Koma), atau fail contoh dengan mengklik butang berikut.</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>Jana Fail CSV Import Contoh</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>Jana Templat Import/Kemas Kini</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>LANGKAH 2</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>Buka templat fail yang dijana daripada LANGKAH 1 dalam Excel, atau program lain pilihan anda. Isikan maklumat dan simpan sebagai fail CSV (fail teks biasa tanpa sebarang format). Anda juga sepatutnya boleh membuka fail ini dalam notepad atau penyunting teks lain. Sila ambil perhatian bahawa hanya dua lajur diperlukan - kategori dan nama produk. Sila lengkapkan maklumat lain mengikut keperluan anda. Jika produk dan stok sudah wujud dengan kod produk dan kod stok yang diberikan, ia akan dikemas kini. Jika tidak, produk dan stok baharu akan ditambah.</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>LANGKAH 3</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>Buka fail yang disimpan dalam LANGKAH 2 dengan mengklik butang import. Semua data akan ditambah atau dikemas kini</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>Import Fail CSV</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>Buka Tetapan Pembatas CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>Format Fail Import</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Utiliti ini digunakan untuk mengimport data sedia ada dalam hamparan berformat &lt;b&gt;CSV&lt;/b&gt;, dan mengemas kini data produk dan inventori.&lt;/p&gt;&lt;p&gt;Sila masukkan data dalam fail mengikut keperluan anda dan apa yang tersedia. Hanya dua medan diperlukan, &lt;b&gt;kategori&lt;/b&gt; dan &lt;b&gt;nama produk&lt;/b&gt;. Jika tiada kod produk diberikan, kod produk baharu akan diberikan kepada produk secara automatik, begitu juga dengan kod stok. Jika tiada kod stok diberikan, kod baharu akan dijana dan diberikan kepada stok. Jika kod diberikan (untuk produk dan stok), dan kod itu sudah wujud dalam sistem, sistem akan mengemas kini data produk dan stok sedia ada.&lt;/p&gt;&lt;p&gt;Untuk harga jualan dan belian, dua lajur disediakan. Satu lajur untuk harga &lt;b&gt;termasuk %1&lt;/b&gt; dan satu lagi untuk harga &lt;b&gt;dengan %1&lt;/b&gt;. Anda tidak perlu mengisi kedua-dua lajur. Isikan lajur harga sama ada dengan %1 atau tanpa %1, mana yang tersedia dan sesuai dengan keperluan anda, dan biarkan lajur lain kosong.&lt;/p&gt;&lt;p&gt;Untuk lajur &lt;b&gt;item perkhidmatan&lt;/b&gt;, masukkan y atau n, begitu juga untuk lajur &lt;b&gt;cetak nama unit&lt;/b&gt; jika anda mahu mencetak nama unit produk pada resit.&lt;/p&gt;&lt;p&gt;Sistem akan mengisi maklumat lain dengan nilai lalai. Anda juga boleh menjana fail CSV contoh dengan beberapa data dan mencuba utiliti import.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>Import Inventori</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Buka Fail</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Fail Data (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Fail %1 tidak dapat dibuka: %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Operasi import dimulakan. Sila tunggu...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pengimbas kod bar di kaunter membaca &lt;b&gt;kod stok&lt;/b&gt;: masukkan kod bar yang dicetak pada barang (EAN atau UPC) dalam lajur &lt;b&gt;kod stok&lt;/b&gt;. Kod produk yang diimbas di kaunter tidak menemui sebarang item.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nombor ditulis seperti eksport menulisnya: dengan &lt;b&gt;%1&lt;/b&gt; sebagai tanda perpuluhan dan tanpa tanda ribuan, contohnya &lt;b&gt;%2&lt;/b&gt;. Baris dengan nombor dalam bentuk lain ditolak dan disenaraikan dalam log. Nilai yang mengandungi pembatas, tanda petikan atau pemisah baris diletakkan di antara tanda petikan berganda, dan tanda petikan di dalamnya digandakan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Fail CSV bermaksud &lt;b&gt;nilai dipisahkan koma&lt;/b&gt;, dan biasanya koma(,) bertindak sebagai pembatas data. Dalam Tillvane anda boleh memilih koma(,) atau koma bertitik (;) atau aksara (Tab) sebagai  pembatas data. Ini boleh ditukar daripada dialog Tetapan di bawah tetapan umum. &lt;/p&gt; &lt;p&gt;Mengikut tetapan semasa anda, pembatas anda ditetapkan kepada &lt;b&gt;%1&lt;/b&gt; . Ini bermakna fail import anda perlu mempunyai nilai yang dipisahkan oleh pembatas &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;Bilangan lajur dalam fail CSV bergantung pada sama ada anda telah memilih &lt;b&gt;Mod Sub Item&lt;/b&gt; di halaman tetapan umum dialog Tetapan. Mengikut pilihan semasa anda,  fail CSV perlu mempunyai &lt;b&gt;%3&lt;/b&gt; lajur; fail %4 lajur, yang ditulis oleh kaunter dengan tetapan yang satu lagi, juga dibaca. Sila pastikan fail import anda mematuhi peraturan ini, jika tidak baris yang tidak mematuhinya ditolak dan disenaraikan dalam log. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>Urus Inventori</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>PENGURUSAN INVENTORI</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Sembunyi atau Tunjukkan Carian</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nama Produk</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Kod Stok</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Kod Produk</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Pembekal</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lokasi</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Nombor Kelompok</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>Tarikh Luput    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tunjukkan Semua</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventori</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Dayakan isihan jadual data</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Tunjukkan Gambar</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Tambah Baharu...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Sunting...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>Alih...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Simpan sebagai PDF</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  Jana Kod Bar  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Luput</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Lokasi Simpanan</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Kuantiti</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Sub Kuantiti</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>Kos Belian Seunit</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Harga Jualan Tanpa %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Harga Jualan</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskaun</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Paras Pesanan Semula</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Kuantiti Pesanan Semula</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>PILIH MANA-MANA BARIS DAN KLIK DUA KALI ATAU TEKAN BUTANG PILIH.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Sila tunggu...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Sunting Item</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>Tiada item dipilih. Sila pilih daripada jadual di atas</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Padam Item</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>Padam Item Inventori</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>Adakah anda benar-benar mahu memadam %1 item stok yang dipilih?</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>%1 daripada item stok yang dipilih tidak dapat dipadam.</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>TIDAK DITEMUI</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Sembunyi atau Tunjukkan Lajur</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Sembunyi atau Tunjukkan Lajur&lt;/b&gt; Jika anda klik kanan di mana-mana kawasan jadual, menu konteks akan dipaparkan. Menggunakan menu ini anda boleh menyembunyikan atau menunjukkan lajur dengan mudah untuk paparan yang lebih jelas&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>LAPORAN INVENTORI</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>CARI STOK</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 mestilah nombor bulat dari %2 hingga %3.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1 mestilah nombor bulat %2 atau lebih.</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>Label tidak muat merentasi halaman: %1 lajur bersaiz %2 piksel memerlukan %3 piksel, manakala lebar halaman ialah %4 piksel.</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>Label tidak muat ke bawah halaman: %1 baris bersaiz %2 piksel memerlukan %3 piksel, manakala tinggi halaman ialah %4 piksel.</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Lebar Kod Bar</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Tinggi Kod Bar</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Jarak Kod Bar</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Saiz Fon</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Kuantiti setiap Kod</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Baris setiap Halaman</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Lajur setiap Halaman</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%1 kod dengan %2 label setiap satu menjadikan %3 label; paling banyak %4 boleh dicetak sekali gus.</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>Tinggi Kod Bar mestilah lebih daripada %1 untuk memberi ruang kepada simbol di bawah baris nama dan harga.</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>Sembunyi dan Tunjukkan Lajur...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Sila tandakan semua nama lajur yang anda mahu tunjukkan</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Sembunyi/Tunjukkan Lajur</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Tunjukkan Gambar</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Log Masuk</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>Pelayan MySQL</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>Tetapan Sambungan...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nama Pengguna</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Masukkan nama pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Laluan</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Masukkan kata laluan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Lupa Kata Laluan?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>Tukar Pangkalan Data Inventori Utama...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Bantuan...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;Anda boleh menukar pangkalan data inventori utama yang sedang aktif dengan menekan butang di sebelah kiri. Pangkalan data inventori ialah pangkalan data utama yang digunakan untuk mengesahkan bukti kelayakan log masuk anda. Apabila butang di sebelah kiri ditekan, dialog lain akan dipaparkan. Anda boleh memilih pangkalan data inventori Tillvane lain yang sedia ada pada pelayan pangkalan data anda di PC tempatan, PC lain dalam rangkaian, atau dalam awan..&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>Pemulihan Kata Laluan</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>Masukkan nama pengguna anda</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>Pengguna ini tidak wujud dalam sistem.</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>Sila hubungi pengguna ADMINISTRATOR Tillvane untuk menetapkan semula kata laluan anda. Hanya pengguna ADMINISTRATOR mempunyai keistimewaan untuk menukar atau menetapkan semula kata laluan pengguna.</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>Anda akan diminta menjawab soalan keselamatan yang anda tetapkan semasa pengguna dicipta. Setelah berjaya disahkan, anda akan dilog masuk ke sistem.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Sahkan</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>Sila masukkan Nama Pengguna atau Kata Laluan yang sah</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>Log masuk gagal. Sila cuba lagi</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>Pengguna tidak dapat dibaca daripada pangkalan data inventori. Sila semak pelayan pangkalan data</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>Tetapkan Kata Laluan Pentadbir...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>Tetapkan Kata Laluan Pentadbir</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>Nama log masuk pengguna ADMINISTRATOR, dan kata laluan baharu dua kali.</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Nama Log Masuk</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Ulang Kata Laluan</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>Menetapkan kata laluan pengguna ADMINISTRATOR memerlukan log masuk pelayan pangkalan data yang boleh menulis pangkalan data inventori.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>Tiada data diberikan. Sila masukkan data yang sah.</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>Kata laluan tidak sepadan dengan &apos;Ulang Kata Laluan&apos;. Sila semak semula nilainya.</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>Kata laluan baharu telah ditetapkan. Sila log masuk dengannya.</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>Pangkalan data inventori tiada pengguna ADMINISTRATOR dengan nama log masuk ini. Tiada apa-apa diubah.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>Log masuk pelayan pangkalan data ini tidak boleh menulis pangkalan data inventori. Tiada apa-apa diubah.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tillvane Network</source>
        <translation>Tillvane Network</translation>
    </message>
    <message>
        <source>&amp;User</source>
        <translation>&amp;Pengguna</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>&amp;Produk</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>Be&amp;lian</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>&amp;Jualan</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventori</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>&amp;Perbelanjaan</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Laporan</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Alatan</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Paparan</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Bantuan</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>Bar Alat Utama</translation>
    </message>
    <message>
        <source>padding-bottom: 5px;
padding-left: 3px;
padding-right: 3px;</source>
        <translation>padding-bottom: 5px;
padding-left: 3px;
padding-right: 3px;</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alatan</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventori</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Belian</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Perbelanjaan</translation>
    </message>
    <message>
        <source>QPushButton {
padding-left: 5px;
padding-right: 5px;
min-width: 180px;
max-width: 190px;
min-height: 45px;
max-height: 45px;
text-align: left;

}

#pushInvDBStatus, #pushSalesDBStatus 
{
color: white; 
background-color: red;

}

</source>
        <translation>QPushButton {
padding-left: 5px;
padding-right: 5px;
min-width: 180px;
max-width: 190px;
min-height: 45px;
max-height: 45px;
text-align: left;

}

#pushInvDBStatus, #pushSalesDBStatus 
{
color: white; 
background-color: red;

}

</translation>
    </message>
    <message>
        <source>Navigator</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>#pushInvDBStatus, #pushSalesDBStatus
{
min-height: 3.5em;
max-height: 3.5em;
}
</source>
        <translation>#pushInvDBStatus, #pushSalesDBStatus
{
min-height: 3.5em;
max-height: 3.5em;
}
</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Tempat Jualan</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Pengurusan Produk</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>Pengurusan Inventori</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>Pengurusan Belian</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>Pengurusan Jualan</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>Pengurusan Perbelanjaan</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Laporan</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>Pangkalan Data Inventori

STATUS : MATI</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>Pangkalan Data Jualan

STATUS : MATI</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>&amp;Log Masuk...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Log Masuk</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>L&amp;og Keluar</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Laman Utama</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>Urus &amp;Pengguna...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>Urus &amp;Peranan...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>&amp;Lancarkan POS...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>Lancarkan POS</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Keluar</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>&amp;Urus Produk</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>&amp;Tambah Produk Baharu...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>&amp;Urus Belian</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>&amp;Tambah Pesanan Belian Baharu</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>Urus Jualan</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>&amp;Urus Inventori</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>&amp;Tambah Kelompok Baharu...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>&amp;Import Inventori...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>&amp;Eksport Inventori...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>Urus &amp;Perbelanjaan...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>&amp;Tambah Perbelanjaan</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>Pengurusan &amp;Laporan</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Penjana Kod Bar</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>Urus &amp;Kategori...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>Urus Pem&amp;bekal...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>Urus Pe&amp;langgan...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Tetapan...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Sandaran...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>&amp;Pangkalan Data...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>Pelayan &amp;MySQL...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>Tetapan Bayar &amp;Pantas...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>&amp;Sembunyikan Navigator</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>&amp;Tunjukkan Navigator</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>Tema &amp;Cerah</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>Tema &amp;Gelap</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>&amp;Tiada Tema</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>&amp;Sokongan...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>&amp;Manual Pengguna...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>&amp;Tutorial...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>Perihal &amp;Tillvane...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Sila tunggu...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>Memulakan tetapan...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Log Masuk/Log Keluar</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>Tiada Pangkalan Data Inventori Aktif. Sila cipta pangkalan data baharu, atau pilih pangkalan data sedia ada daripada pilihan &quot;Pangkalan Data&quot;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;Log masuk dinyahdayakan buat masa ini kerana tiada pengguna &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; wujud. Sila tambah pengguna &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; daripada dialog &lt;b&gt;Pengguna&lt;/b&gt; untuk mendayakan fungsi ini.</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>Pangkalan Data Inventori

STATUS : HIDUP</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>Pangkalan Data Jualan

STATUS : HIDUP</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>Tukar &amp;Pangkalan Data...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>Pilih pangkalan data inventori lain dengan log masuk pelayan pangkalan data</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>Tetapan komputer ini bermula semula, tetapi pelayan pangkalan data menyimpan pangkalan data sebuah kedai. Tetapan permulaan pertama memerlukan log masuk pelayan pangkalan data; tanpanya, sila log masuk sebagai pengguna kedai.</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>Permulaan Pertama</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>Selamat datang ke Tillvane Network. Ini permulaan pertamanya pada komputer ini.

Tetapan kini dibuka di halaman pelayan pangkalan data: masukkan alamat dan log masuk pelayan (Sambungan Pelayan...), kemudian cipta atau pilih pangkalan data inventori dan jualan (Urus Pangkalan Data...). Tetapan lain boleh menunggu.

Selepas itu, program meminta pengguna ADMINISTRATOR pertamanya, yang kemudian log masuk.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>Tiada pangkalan data inventori dipilih pada komputer ini, dan pelayan pangkalan data %1, port %2 tidak dapat dicapai. Sila pastikan ia berjalan, atau betulkan tetapan sambungan.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>Tiada pangkalan data inventori dipilih pada komputer ini, dan pelayan pangkalan data menyimpan pangkalan data sebuah kedai. Sila pilih pangkalan data inventori dengan log masuk pelayan pangkalan data.</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>Pangkalan data inventori ini baru mendapat pengguna ADMINISTRATOR pertamanya: program dibuka selepas ADMINISTRATOR itu log masuk sekali.</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>Pangkalan data inventori %1 tiada pengguna ADMINISTRATOR, tetapi ia menyimpan data sebuah kedai atau pelayan pangkalan data menyimpan pangkalan data inventori lain. Mencipta pengguna ADMINISTRATOR pertamanya memerlukan log masuk pelayan pangkalan data yang boleh menulisnya; &quot;Tukar Pangkalan Data...&quot; dalam menu Pengguna memilih yang lain.</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>Urus Kategori</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Tambah</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Kemas Kini</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Padam</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Cetak</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>&amp;Simpan sebagai PDF</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksport</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>Kategori Produk</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>Kategori Perbelanjaan</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>KATEGORI PRODUK</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>KATEGORI PERBELANJAAN</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>Kategori tidak dapat ditambah.</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>Nama kategori tidak dapat ditukar.</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>Kategori tidak dapat dipadam.</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>Kategori tidak boleh dipadam kerana terdapat rekod untuk kategori ini dalam sistem</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>Kategori sudah wujud dalam sistem</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 terlalu panjang: paling banyak %2 aksara.</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>Urus Pelanggan</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Tapis</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Tapis berdasarkan nama, alamat, e-mel atau hubungan</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Tapis Keputusan</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Dayakan isihan jadual data</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mel</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Hubungan</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Kemas Kini</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Simpan sebagai PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>E-mel</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>Nombor hubungan</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>%n baris tidak dapat diimport.</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>KLIK DUA KALI PADA BARIS ATAU GUNAKAN BUTANG PILIH UNTUK MEMILIH</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID Pelanggan</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Nombor Hubungan</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>Pelanggan tidak dapat ditambah.</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>Pelanggan tidak dapat dikemas kini.</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>Pelanggan tidak dapat dipadam.</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>LAPORAN PELANGGAN</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Import Pelanggan</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Dalam langkah seterusnya anda akan diminta memberikan fail CSV yang mengandungi data pelanggan. Fail ini mestilah dalam format yang sama tepat seperti yang dijana oleh fungsi Eksport data pelanggan. Anda boleh menggunakan fail ini untuk mengemas kini data pelanggan sedia ada atau menambah pelanggan baharu ke sistem.&lt;p&gt; &lt;p&gt;&lt;b&gt;Templat Import:&lt;/b&gt; Anda boleh menjana templat import dengan mengeksport data pelanggan ke fail CSV terlebih dahulu. Format yang sama akan digunakan untuk mengimport data pelanggan.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Buka Fail</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Fail Data (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Operasi import dimulakan. Sila tunggu...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>Memproses rekod %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Baris tidak sah pada indeks %1</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Import/Kemas Kini</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>Baris selepas pengepala: %1.</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>Cipta Pangkalan Data</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>Pangkalan Data Inventori Aktif</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>Tiada pangkalan data inventori dipilih</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>Pilih pangkalan data inventori sedia ada</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>Cipta Pangkalan Data Inventori Baharu</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>Pangkalan Data Inventori </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>Pangkalan Data Jualan Aktif</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>Tiada pangkalan data jualan dipilih</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>Pilih pangkalan data jualan sedia ada</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>Cipta Pangkalan Data Jualan Baharu</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    Pangkalan Data Jualan     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>Pelayan MySql...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>Nama pangkalan data hanya boleh mengandungi huruf A hingga Z dan a hingga z, digit 0 hingga 9 dan garis bawah, serta paling banyak 64 aksara.</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>Tukar Pangkalan Data</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>Tiada Pangkalan Data Jualan Aktif</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>Tiada Pangkalan Data Inventori Aktif</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dalam dialog ini anda boleh mencipta pangkalan data &lt;b&gt;inventori&lt;/b&gt; dan &lt;b&gt;jualan&lt;/b&gt; baharu, atau memilih yang sedia ada daripada senarai.&lt;/p&gt;&lt;p&gt;Beberapa komputer dan tablet yang menjalankan Tillvane Network boleh berkongsi satu pelayan MySQL dan bekerja pada pangkalan data yang sama.&lt;/p&gt;&lt;p&gt;Pelayan MySQL adalah percuma. Ia boleh berjalan pada komputer ini, pada komputer khusus dalam rangkaian anda atau dalam awan.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Pangkalan Data</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>Pangkalan Data Inventori</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Nampaknya ini bukan pangkalan data inventori yang sah untuk versi ini. Pilih pangkalan data daripada senarai, dan pastikan pelayan MySql sedang berjalan.</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>Pangkalan Data Jualan</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Nampaknya ini bukan pangkalan data jualan yang sah untuk versi ini. Pilih pangkalan data daripada senarai, dan pastikan pelayan MySql sedang berjalan.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Ralat Pangkalan Data</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>Tidak dapat menyambung ke Pelayan MySql.</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Nama Pangkalan Data</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>Nama Pangkalan Data Inventori</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Pangkalan Data</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>Pangkalan Data Inventori baharu berjaya dibuka</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>Pangkalan Data Jualan baharu berjaya dibuka</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>Log masuk pelayan pangkalan data yang ditaip untuk pilihan ini tidak boleh menulis pangkalan data inventori %1 (produk, stok dan penggunanya). Ia tidak dipilih.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>Pelayan pangkalan data sedang berjalan, tetapi ia menolak log masuk komputer ini: %1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>Urus Peranan</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>Tetapkan Kebenaran...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Tambah</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Kemas Kini</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Padam</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tutup</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>TEMPAT JUALAN</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>PENGURUSAN PRODUK</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>PENGURUSAN INVENTORI</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>PENGURUSAN JUALAN</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>PENGURUSAN BELIAN</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>PENGURUSAN PERBELANJAAN</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>PENGURUSAN PERANAN</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>PENGURUSAN KATEGORI</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>PENGURUSAN LAPORAN</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>PENGURUSAN PELANGGAN</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>PENGURUSAN PEMBEKAL</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>PENGURUSAN PENGGUNA</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>PENGURUSAN PANGKALAN DATA</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>TETAPAN</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>PENJANA KOD BAR</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>SANDARAN</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>GAMBARAN KESELURUHAN JUALAN &amp; INVENTORI</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Peranan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>Peranan sudah wujud dalam sistem</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>Tiada peranan dipilih. Sila pilih peranan terlebih dahulu.</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>Peranan ini tidak dapat ditambah ke sistem.</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>Kemas Kini Peranan</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>Ini ialah peranan sistem dan tidak boleh disunting.</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>Peranan ini tidak dapat dikemas kini.</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>Padam Peranan</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>Ini ialah peranan sistem dan tidak boleh dipadam.</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>Peranan tidak boleh dipadam kerana terdapat pengguna untuk peranan ini dalam sistem</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>Peranan ini tidak dapat dipadam.</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>Tetapkan Kebenaran</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>Ini ialah peranan sistem dan mempunyai akses kepada semua modul.</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>Sila tandakan semua modul yang dibenarkan untuk peranan ini</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>Kebenaran Modul</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>Kebenaran peranan ini tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>Nama peranan</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>Urus Pengguna</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nama Pertama</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nama Akhir</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Nama Log Masuk</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Laluan</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Ulang Kata Laluan</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Peranan</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>Sunting Soalan Pemulihan Kata Laluan...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>Pengurusan Peranan dan Kebenaran...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Kemas Kini</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>Kata laluan tidak sepadan dengan &apos;Ulang Kata Laluan&apos;. Sila semak semula nilainya.</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>Sila catat kata laluan anda. Dalam sesi LOG MASUK seterusnya anda perlu memasukkan kata laluan ini. Sila tetapkan juga soalan dan jawapan pemulihan kata laluan untuk pengguna ini.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>Tiada data diberikan. Sila masukkan data yang sah.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nama Pengguna</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>Pengguna ini sudah wujud dalam sistem. Sila pilih nama pengguna lain.</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>Pengguna ini tidak dapat ditambah ke sistem</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Peranan Pengguna</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Anda boleh menukar kebenaran yang diberikan kepada peranan ini dengan mengklik butang &lt;b&gt;&apos;Pengurusan Peranan &amp; Kebenaran&apos;&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;Pengguna ini hanya akan mempunyai akses kepada modul yang dibenarkan untuk peranan pengguna ini. Pengguna dengan peranan &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt;, atau mana-mana pengguna lain yang mempunyai kebenaran Pengurusan Peranan boleh menukar kebenaran. &lt;/p&gt;&lt;p&gt;Sila tetapkan juga soalan dan jawapan pemulihan kata laluan untuk pengguna ADMINISTRATOR. Sekiranya anda terlupa kata laluan pengguna ADMINISTRATOR, anda boleh menetapkannya semula. Untuk semua pengguna lain, pengguna ADMINISTRATOR boleh menetapkan semula kata laluan mereka.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Kemas Kini Pengguna</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;Sila pilih pengguna daripada jadual terlebih dahulu dan kemudian kemas kini data.&lt;/p&gt;&lt;p&gt;Jika anda tidak mahu menukar kata laluan pengguna yang dipilih, biarkan kosong. Jika anda mahu menukar kata laluan pengguna sedia ada, sila masukkan kata laluan baharu juga.&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>Tiada data diberikan. Sila masukkan data yang sah. Jika anda tidak mahu menukar kata laluan, sila biarkan kosong.</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>Pengguna ini sudah wujud dalam sistem. Sila pilih yang lain.</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>Pengguna ini tidak dapat dikemas kini</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Padam Pengguna</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>Adakah anda pasti mahu mengalih keluar pengguna ini daripada sistem?</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>Pengguna dipadam daripada sistem.</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>Pengguna ini tidak dapat dipadam daripada sistem.</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>Soalan Pemulihan</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>Sila pilih pengguna daripada jadual di atas terlebih dahulu.  Pengguna mestilah jenis ADMINISTRATOR. Anda boleh menetapkan soalan pemulihan hanya untuk pengguna jenis ADMINISTRATOR, manakala pengguna jenis ADMINISTRATOR boleh menetapkan kata laluan untuk semua pengguna lain.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Log masuk sebagai pengguna ADMINISTRATOR ini sekarang.&lt;/p&gt;&lt;p&gt;Kemudian sila tetapkan soalan dan jawapan pemulihan kata laluan pengguna ini dalam &lt;b&gt;Pengguna&lt;/b&gt;: pilih pengguna dan tekan &lt;b&gt;&apos;Edit Soalan Pemulihan Kata Laluan...&apos;&lt;/b&gt;. Jika anda lupa kata laluan pengguna ADMINISTRATOR, anda boleh menetapkannya semula. Untuk semua pengguna lain, pengguna ADMINISTRATOR boleh menetapkan semula kata laluan mereka.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>Ini ialah pengguna ADMINISTRATOR yang terakhir: ia mengekalkan peranan ADMINISTRATOR, jika tidak tiada sesiapa boleh mengurus pengguna lagi. Sila berikan peranan ADMINISTRATOR kepada pengguna lain dahulu.</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>Ini ialah pengguna ADMINISTRATOR yang terakhir, dan ia tidak dipadam: tiada sesiapa boleh mengurus pengguna lagi. Sila berikan peranan ADMINISTRATOR kepada pengguna lain dahulu.</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>Urus Pembekal</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Alamat</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mel</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Hubungan</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tambah</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Kemas Kini</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Tapis</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Tapis berdasarkan nama, alamat, e-mel atau hubungan</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Tapis Keputusan</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Dayakan isihan jadual data</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Simpan sebagai PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID Pembekal</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Nombor Hubungan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 terlalu panjang: paling banyak %2 aksara.</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>Pembekal ini tidak dapat ditambah.</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>Tidak boleh dikemas kini kerana ini ialah pembekal sistem lalai untuk tiada pilihan.</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>Pembekal ini tidak dapat dikemas kini.</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>Tidak boleh dipadam kerana ini ialah pembekal sistem lalai untuk tiada pilihan.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>Pembekal ini tidak boleh dipadam kerana terdapat item stok daripada pembekal ini.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>Pembekal ini tidak boleh dipadam kerana terdapat pesanan belian untuk pembekal ini.</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>Pembekal ini tidak dapat dipadam.</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>LAPORAN PEMBEKAL</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Import Pembekal</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Dalam langkah seterusnya anda akan diminta memberikan fail CSV yang mengandungi data pembekal. Fail ini mestilah dalam format yang sama tepat seperti yang dijana oleh fungsi Eksport data pembekal. Anda boleh menggunakan fail ini untuk mengemas kini data pembekal sedia ada atau menambah pembekal baharu ke sistem.&lt;p&gt; &lt;p&gt;&lt;b&gt;Templat Import:&lt;/b&gt; Anda boleh menjana templat import dengan mengeksport data pembekal ke fail CSV terlebih dahulu. Format yang sama akan digunakan untuk mengimport data pembekal.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Buka Fail</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Fail Data (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Operasi import dimulakan. Sila tunggu...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>Memproses rekod %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Baris tidak sah pada indeks %1</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>Operasi Import/Kemas Kini selesai.</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>%1 daripada %2 baris tidak dapat diimport (baris %3).</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Import/Kemas Kini</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>Cetak ke PDF</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Panduan Pantas Tillvane</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Mod Pulangan</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Log Masuk/Log Keluar</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imej Produk</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Pemilihan Pelanggan</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Butiran Jualan</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Tempat Jualan</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Pengurusan Produk</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Pesanan Belian</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Tambah Produk</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Cetak Nama Unit</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Pangkalan Data</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>Sunting Inventori</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Eksport Data</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>Tetapan Pelayan</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Penjana Kod Bar</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Perbelanjaan Pesanan Belian</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Padam Item</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Laporan Jualan</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Peranan Pengguna</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Eksport Inventori</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Folder Imej Produk</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Kemas Kini Pengguna</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Import Pelanggan</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Import Pembekal</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Terima Stok</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Bayaran Tertangguh</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Sembunyi atau Tunjukkan Lajur</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Arah Cetakan</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Susun Atur Butang</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mel</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Cetak Sekunder ke PDF</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>Kebenaran Modul</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>Anda tidak dibenarkan menggunakan fungsi ini. Sila hubungi pengguna PENTADBIR Tillvane dan minta kebenaran yang diperlukan.</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>Lagi Pilihan</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>Lihat Kekunci Pintasan &amp;&amp; Panduan</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>Tunjukkan Pad Nombor Pada Skrin</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>Tunjukkan Kalkulator</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>Tunjukkan Dialog Tetapan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>text-align: center;</source>
        <translation>text-align: center;</translation>
    </message>
</context>
<context>
    <name>MoveStock</name>
    <message>
        <source>Move Stock</source>
        <translation>Alih Stok</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>Kod Stok Sumber</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>Kuantiti Sumber</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>Kuantiti Untuk Dialihkan</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>Alih Ke Stok Sedia Ada</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>Kod Stok Destinasi</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>Pilih Stok Destinasi</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>Kod Stok Baharu</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>Jana Secara Automatik</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>Lokasi Destinasi</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Alih</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>Ralat: Stok sumber dan destinasi adalah sama.</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>Ralat: Stok destinasi bukan daripada jenis produk yang sama dengan stok sumber.</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>Ralat: Sila masukkan kuantiti lebih besar daripada 0.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>Ralat: Sila masukkan nilai kuantiti yang sah.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>Ralat: Sila masukkan nilai kuantiti yang sah, kurang daripada atau sama dengan stok sumber.</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>%1 item stok berjaya dialihkan ke stok destinasi.</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>%1 item stok berjaya dialihkan ke stok destinasi.</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>Ralat: Nilai stok destinasi kosong. Sila masukkan nilai yang sah, atau pilih jana secara automatik.</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>Ralat: Nilai stok destinasi sudah diberikan kepada stok lain. Sila pilih yang lain, atau pilih jana secara automatik.</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>Ralat: Stok sumber tidak lagi wujud.</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>Ralat: Stok tidak dapat dialihkan. Tiada apa-apa yang diubah.</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>Taip kod stok atau pilih satu</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>Ralat: Sila pilih atau taip stok destinasi.</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>Ralat: Tiada stok bagi produk sumber yang mempunyai kod %1. Sila pilih atau taip stok destinasi yang lain.</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>പിശക്: ഒരു സ്റ്റോക്ക് കോഡിൽ പരമാവധി %1 അക്ഷരങ്ങളും സംഭരണ സ്ഥലത്തിൽ %2 അക്ഷരങ്ങളും മാത്രം.</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>Sambungan Pelayan MySql</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>Sambungan Pelayan...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>Pangkalan Data MySql</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>Urus Pangkalan Data...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>Pad Nombor</translation>
    </message>
    <message>
        <source>QPushButton { min-width: 50px; max-width: 1000px; min-height: 30px; max-height: 1000px; font-size: 20px; }</source>
        <translation>QPushButton { min-width: 50px; max-width: 1000px; min-height: 30px; max-height: 1000px; font-size: 20px; }</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>,</source>
        <translation>,</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Undur ruang</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>can not be below 0</source>
        <translation>tidak boleh kurang daripada 0</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>mesti kurang daripada %1</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>mesti antara 0 dan 100 %</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>mesti 0 atau lebih dan kurang daripada 100 %</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>mesti antara 0 dan %1</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>Nilai %2 bagi %1 %3.</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>Tiada indeks yang menyusun lajur ini: apabila diisih mengikutnya, setiap halaman senarai yang besar membaca setiap baris dan boleh mengambil masa beberapa saat.</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>Amaun dibayar tidak sah. Contoh 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>TUNAI</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>KAD KREDIT</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>KAD DEBIT</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>CEK</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>PINDAHAN BANK</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>LAIN-LAIN</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>penangguhan jualan %1 sebagai &quot;%2&quot;</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>pengambilan semula jualan tertangguh %1</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>Uji</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>Ralat berlaku semasa membuka port bersiri. Sila semak semua parameter dan cuba lagi.</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>Dayakan atau Nyahdayakan Paparan Tiang</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>Tandakan kotak ini untuk mendayakan paparan tiang dalam POS</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>Tetapan Port Paparan Tiang</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>Nama port</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Bit sesaat</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bit data</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Pariti</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bit henti</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>Kawalan aliran</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Paparan Tiang</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>Set Arahan</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>Bilangan Baris Paparan</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>Bilangan Aksara Baris</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>Mesej Alu-aluan</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>Mesej sepanjang 45 aksara.</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>Paparkan Mesej Alu-aluan</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>Uji Paparan Tiang</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>Apabila Paparkan Teks ditekan, sistem akan cuba menyambung ke paparan tiang mengikut tetapan port di atas. Teks pada baris berikut akan dihantar ke paparan tiang.</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Baris Pertama</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Dibayar:       60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>Masukkan contoh amaun dibayar di sini</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Baris Kedua</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Baki:          39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>Masukkan contoh amaun perlu dibayar di sini</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>Paparkan Teks</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>Kosongkan Paparan</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Uji</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>Set arahan paparan tiang tidak diketahui. Sila pilih set arahan.</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>Jualan Item Kehabisan Stok</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>Benarkan jualan walaupun item kehabisan stok</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>Tunjukkan kotak mesej amaran semasa menjual item yang kehabisan stok</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Pesanan Belian</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>Jana pesanan belian secara automatik untuk item yang mencapai paras pesanan semula</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>Pemilihan Produk</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>Dayakan pemilihan produk dengan menaip nama item produk</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>Dayakan input pengimbas kod bar (jika pengimbas disambungkan)</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>Set Semula Nilai Kuantiti dan Diskaun</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>Set semula nilai kepada lalai selepas setiap transaksi</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>Sembunyi atau Tunjukkan Butang Produk dengan  Imej</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>Tunjukkan butang produk dengan imej pada skrin POS</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>Saiz Butang Produk dengan Imej</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>Bilangan Baris &amp; Lajur</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>Jika anda menukar bilangan baris dan lajur, sila laraskan saiz butang POS juga.</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>Saiz Butang Produk dengan Imej</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>Tetapan ini akan menukar saiz butang POS pada skrin Tempat Jualan</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>Mod Jualan Lalai</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>Mod Resit Jualan</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>Mod Invois Jualan</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>Tajuk Resit</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>Tajuk Invois</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Tetapan Bayar Pantas</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>Konfigurasikan Pintasan Bayar Pantas...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Bantuan...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>Pengimbas Kod Bar</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>Awalan Pengimbas : Ctrl-B dengan nilai heks atau perpuluhan 02. Ia juga dipanggil aksara STX.
Akhiran Pengimbas : Carriage Return, Enter, atau aksara Line Feed di hujung kod. Sila rujuk manual pengimbas untuk memprogram fungsi ini.</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>Lagi Bantuan...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Laci Tunai</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>Laci tunai boleh disambungkan dengan pencetak resit, dan dikonfigurasikan melalui pemacu pencetak resit. Sila rujuk manual pencetak resit dan tetapan pemacu pencetak. </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>Mesej Promosi</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>Untuk mesej berbilang baris, sila pecahkan mesej kepada beberapa baris .</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>INVOIS JUALAN</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>RESIT JUALAN</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>Bantuan Pengimbas Kod Bar</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>Jika anda mahu menggunakan pengimbas kod bar, sila konfigurasikan awalan dan akhiran berikut pada pengimbas. Skrin POS akan menangkap semua kod yang dihantar oleh pengimbas. Anda sentiasa boleh menetapkan fokus input ke medan input pengimbas dengan menekan Ctrl+B pada papan kekunci anda.&lt;br&gt;&lt;b&gt;Awalan Pengimbas&lt;/b&gt; : Ctrl-B dengan nilai heks atau perpuluhan 02. Ia juga dipanggil aksara STX. Ini perlu untuk memfokuskan kursor dalam medan input pengimbas.&lt;br&gt;&lt;b&gt;Akhiran Pengimbas&lt;/b&gt; : Sila tambah Carriage Return, kekunci Enter, atau aksara baris baharu di hujung kod. Aksara baris baharu (CRLF) dikodkan sebagai 0x0D (13 perpuluhan) dan 0x0A (10 perpuluhan).Selepas konfigurasi ini anda boleh menguji pengimbas dengan mana-mana penyunting. Sila rujuk manual pengimbas anda untuk memprogram fungsi ini. Setiap kod yang diimbas sepatutnya muncul pada baris berasingan. Pintasan Ctrl-B (menekan kekunci B dan Ctrl pada masa yang sama) akan mengalihkan kursor ke medan input pengimbas jika fokus tidak berada di medan input. Awalan pada pengimbas juga akan melakukan perkara yang sama.</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>Bantuan Bayar Pantas</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;Pintasan Bayar Pantas&lt;/b&gt; ialah gabungan kekunci untuk memasukkan amaun dibayar dengan cepat tanpa menaip amaun sebenar. Anda boleh mengaitkan amaun yang berbeza kepada sembilan pintasan yang tersedia. Apabila gabungan kekunci ini ditekan, amaun berkenaan akan dimasukkan dalam kotak dibayar pada skrin POS, dan transaksi akan disimpan. Ini menghapuskan keperluan untuk menaip amaun dibayar, dan menjimatkan banyak masa pada hari yang sibuk. Anda boleh mengkonfigurasi pintasan ini dengan mengklik butang di sebelah kiri. &lt;br&gt; &lt;br&gt;&lt;b&gt;Contoh&lt;/b&gt;&lt;br&gt;Katakan gabungan kekunci Ctrl+1 (menekan kekunci 1 sambil kekunci ctrl ditekan) diberikan amaun bersamaan 10. Pada skrin POS selepas menambah item ke jualan, langkah terakhir ialah memasukkan amaun dibayar dan menyimpan transaksi. Ini melibatkan sedikit menaip dan menekan butang. Jika anda menekan Ctrl+1, maka 10 akan dimasukkan dalam kotak dibayar dan transaksi akan disimpan secara automatik. Jika mod invois didayakan, status invois (BELUM DIBAYAR, DIBAYAR SEPARA, atau DIBAYAR) akan dikemas kini dengan sewajarnya. </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>Pencetak POS dan Laporan Lalai</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>Pencetak Laporan</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>Pencetak Utama Tempat Jualan        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>Pencetak POS Sekunder</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>Cetak secara automatik ke pencetak sekunder apabila mencetak ke pencetak POS utama</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>Pencetak Sekunder Tempat Jualan</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>Cetakan Tempat Jualan</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>Pilih pencetak yang sesuai mengikut saiz yang dipilih dalam tetapan di atas. Contohnya, jika saiz tiket dipilih, maka pencetak tempat jualan mestilah pencetak resit. </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>Resit Saiz Besar (cth. A4)</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>Saiz Resit Kecil atau Tiket </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Cetak ke PDF</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>Folder Imej Produk</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>Sila letakkan semua imej produk anda dalam satu folder dan pilih folder ini dengan mengklik butang &apos;Pilih&apos;. Jika anda mahu menjalankan Tillvane pada komputer atau peranti lain, sila salin folder ini ke komputer atau peranti tersebut dan tetapkan laluan ke folder ini.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>Tetapkan laluan ke folder imej produk</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imej Produk</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>Sila letakkan semua imej produk dalam folder ini. Salin folder ini ke setiap komputer atau peranti yang menjalankan Tillvane Network, dan tetapkan medan ini supaya menunjuk ke folder ini pada setiap komputer atau peranti.</translation>
    </message>
</context>
<context>
    <name>ProductManagement</name>
    <message>
        <source>ScrollArea</source>
        <translation>ScrollArea</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>PENGURUSAN PRODUK</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Sembunyi atau Tunjukkan Carian</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Kod Produk</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tunjukkan Semua</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>Item Produk</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Dayakan isihan jadual data</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>Stok / Inventori</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Tunjukkan Gambar</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Tambah Baharu...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Sunting...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Simpan sebagai PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>KLIK DUA KALI PADA BARIS JADUAL UNTUK MEMILIH PRODUK</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nama Produk</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>Item Seunit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Keterangan</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nama Unit</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nama Sub Unit</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Cetak Unit</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Item Perkhidmatan</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Kadar %1</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Pembekal</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Kod Stok</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Nombor Kelompok</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Tarikh Luput</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Lokasi Simpanan</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Kos Belian</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Harga Jualan Tanpa %1</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Kuantiti</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Sub Kuantiti</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>Butang POS</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskaun</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Paras Pesanan Semula</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Kuantiti Pesanan Semula</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;PENTING:&lt;/b&gt; Laluan folder imej belum ditetapkan. Sila buka dialog tetapan, tetapkan laluan ke folder imej dan letakkan semua imej produk anda dalam folder tersebut.&lt;br&gt;&lt;b&gt;PETUA:&lt;/b&gt; Anda boleh klik dua kali pada mana-mana baris untuk membuka atau menyunting data produk.&lt;/b&gt;&lt;br&gt; Utiliti import boleh digunakan untuk mengimport produk baharu atau mengemas kini produk sedia ada. Kemas kini maklumat produk dalam fail CSV dan klik butang import. Semua produk dan inventori akan dikemas kini  dengan maklumat baharu. Anda boleh membuka dan menyunting fail CSV ini dalam Excel atau program lain pilihan anda.</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;PETUA:&lt;/b&gt; Anda boleh klik dua kali pada mana-mana baris untuk membuka atau menyunting data produk.&lt;/b&gt;&lt;br&gt; Utiliti import boleh digunakan untuk mengimport produk baharu atau mengemas kini produk sedia ada. Kemas kini maklumat produk dalam fail CSV dan klik butang import. Semua produk dan inventori akan dikemas kini  dengan maklumat baharu. Anda boleh membuka dan menyunting fail CSV ini dalam Excel atau program lain pilihan anda.&lt;br&gt;&lt;b&gt;MENYUNTING STOK&lt;/b&gt; Selepas memilih produk pada tab produk, stok atau inventori bagi produk yang dipilih akan muncul pada tab kedua. Butang Tambah, Sunting dan Padam akan berfungsi mengikut tab yang dipilih.&lt;br&gt;&lt;b&gt;SEMBUNYI ATAU TUNJUKKAN LAJUR&lt;/b&gt; Jika anda klik kanan di mana-mana kawasan jadual, menu konteks akan dipaparkan. Menggunakan menu ini anda boleh menyembunyikan atau menunjukkan lajur dengan mudah untuk paparan yang lebih jelas&lt;br&gt;&lt;b&gt;PINTASAN KEKUNCI ENTER&lt;/b&gt; Menekan kekunci Enter pada medan carian sama dengan menekan butang carian.</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Pengurusan Produk</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Imej tidak ditemui dalam folder imej: </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>PILIH PRODUK DARIPADA TAB PRODUK, KEMUDIAN KLIK TAB INVENTORI UNTUK MENYUNTING STOK.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Sila tunggu...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>PILIH PRODUK DARIPADA TAB PRODUK, KEMUDIAN KLIK TAB INVENTORI UNTUK MENYUNTING STOK.</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>PILIH STOK DARIPADA TAB INVENTORI UNTUK DISUNTING</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>SILA PILIH PRODUK UNTUK DIPADAM</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>Padam Produk</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>Adakah anda benar-benar mahu memadam [%1] produk yang dipilih?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>Produk dengan kod [%1] tidak boleh dipadam kerana terdapat inventori untuk produk ini. Sila padam stok terlebih dahulu daripada tab inventori dan kemudian padam produk.</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>Produk dengan kod [%1] tidak boleh dipadam kerana terdapat pesanan belian untuk produk ini. Sila padam pesanan belian untuk produk ini dan kemudian padam produk.</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>Produk ini tidak dapat dipadam kerana ralat sistem.</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>SILA PILIH STOK UNTUK DIPADAM</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>Padam Inventori</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>Adakah anda benar-benar mahu memadam [%1] stok yang dipilih?</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>%1 daripada stok yang dipilih tidak dapat dipadam.</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>LAPORAN PRODUK</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>Sila tunggu...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>TARIKH LUPUT</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>Urus Belian</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>PENGURUSAN BELIAN</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Sembunyi atau Tunjukkan Carian</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Nama Pembekal</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Status PB</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tunjukkan Semua</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Status Bayaran</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>Tarikh Penghantaran   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>Tarikh Dihantar   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Pesanan Belian</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Dayakan isihan jadual data</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Tambah Baharu...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Sunting...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Simpan sebagai PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Tarikh Dihantar</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Tarikh Penghantaran</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>TIADA</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Pembekal</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>Masa Diubah Suai Terakhir</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Jumlah Kecil</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Amaun Dibayar</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>Padam Pesanan Belian</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>Adakah anda benar-benar mahu memadam %1 pesanan belian yang dipilih?</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>Pesanan belian ini tidak dapat dipadam dan dikekalkan seperti asal: %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>LAPORAN PESANAN BELIAN</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>Menjana fail PDF...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>Melancarkan klien e-mel...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mel</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> fail tetapan bahasa tidak ditemui. Sila hubungi sokongan dan pasang tetapan bahasa yang dikehendaki.</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>Tillvane Network sudah berjalan untuk pengguna ini. Hanya satu salinan berjalan pada satu masa: sila beralih ke tetingkapnya.</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>Fail %1 tidak dapat dicipta: %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>Inventori tidak dapat dibaca, jadi tiada fail ditulis: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>Fail %1 tidak dapat ditulis sepenuhnya: %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Data berjaya dieksport ke fail %1</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Eksport Inventori</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>Data inventori dan produk yang lengkap akan dieksport ke fail teks dengan sambungan CSV. Data akan dipisahkan dengan koma, koma bertitik atau tab, bergantung pada pilihan dalam dialog tetapan. Selepas eksport, anda boleh membuka fail ini dalam Excel atau program lain pilihan anda untuk melihat, mencetak atau kegunaan lain. Selepas mengubah fail, anda boleh mengemas kini inventori semula dengan fail ini melalui alat import inventori.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Templat Import</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>Templat import berjaya dijana dan disimpan ke fail %1</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>Fail Import Contoh</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>Fail import contoh berjaya dijana dan disimpan ke fail %1</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>Tulis ganti fail</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>Fail sudah wujud. Adakah anda mahu menulis gantinya?</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Import/Kemas Kini</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>Operasi import/kemas kini selesai, %1 rekod diproses.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>%1 rekod diproses. Beberapa ralat berlaku semasa pemprosesan. Log import %2 tidak dapat ditulis, jadi baris yang ralat tidak disenaraikan.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>%1 rekod diproses. Beberapa ralat berlaku semasa pemprosesan. Ralat telah dicatat dalam fail log; sila semak fail log import %2.<byte value="xd"/>
<byte value="xd"/>
Adakah anda mahu membuka fail log sekarang?</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>Fail tidak dapat dibaca hingga habis: %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Tetapan Bayar Pantas</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>Tetapan Bayar Pantas untuk Tempat Jualan</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>Gabungan kekunci pintasan</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>Amaun Dibayar dalam Rs</translation>
    </message>
    <message>
        <source>Ctrl + 1</source>
        <translation>Ctrl + 1</translation>
    </message>
    <message>
        <source>Ctrl + 2</source>
        <translation>Ctrl + 2</translation>
    </message>
    <message>
        <source>Ctrl + 3</source>
        <translation>Ctrl + 3</translation>
    </message>
    <message>
        <source>Ctrl + 4</source>
        <translation>Ctrl + 4</translation>
    </message>
    <message>
        <source>Ctrl + 5</source>
        <translation>Ctrl + 5</translation>
    </message>
    <message>
        <source>Ctrl + 6</source>
        <translation>Ctrl + 6</translation>
    </message>
    <message>
        <source>Ctrl + 7</source>
        <translation>Ctrl + 7</translation>
    </message>
    <message>
        <source>Ctrl + 8</source>
        <translation>Ctrl + 8</translation>
    </message>
    <message>
        <source>Ctrl + 9</source>
        <translation>Ctrl + 9</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>Amaun Dibayar dalam </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>Amaun tidak sah.</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>Pintasan berjaya disimpan.</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>Logo Resit Kecil</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>Cetak  logo pada resit kecil         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>Saiz logo pada resit kecil</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>Tetapan Halaman Pencetak Resit Kecil atau Tiket</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Arah Cetakan</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>Lebar Kertas [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>Tinggi Kertas [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>Jidar Kiri [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>Jidar Kanan [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>Jidar Atas [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>Jidar Bawah [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Laci Tunai</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>Laci tunai boleh disambungkan dengan pencetak resit, dan dikonfigurasikan melalui pemacu pencetak resit. Sila rujuk manual pencetak resit dan tetapan pemacu pencetak. </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>Arah Terbalik</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>Arah Tegak</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>Cetak PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Fail [%1] sudah dibuka atau dikunci. Sila tutup fail PDF ini dan cetak semula.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Cetak ke PDF</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Sila tukar tetapan pencetak Laporan daripada dialog Tetapan. Pada masa ini ia dikonfigurasikan untuk mencetak ke fail PDF.</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Sila tukar tetapan pencetak Tempat Jualan daripada dialog Tetapan. Pada masa ini ia dikonfigurasikan untuk mencetak ke fail PDF.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Cetak Sekunder ke PDF</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Sila tukar tetapan pencetak Tempat Jualan Sekunder daripada dialog Tetapan. Pada masa ini ia dikonfigurasikan untuk mencetak ke fail PDF.</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>&amp;Tutup...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>Tarikh mula %1 adalah selepas tarikh tamat %2. Sila pilih tarikh semula.</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>Laporan Kewangan</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>Laporan Perbelanjaan</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Laporan Bilangan dan Nilai Stok</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>LAPORAN KEWANGAN (HARI INI)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>LAPORAN KEWANGAN (SEMALAM)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>LAPORAN KEWANGAN (7 HARI LEPAS)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>LAPORAN KEWANGAN (30 HARI LEPAS)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>LAPORAN KEWANGAN</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>LAPORAN PERBELANJAAN (HARI INI)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>LAPORAN PERBELANJAAN (SEMALAM)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>LAPORAN PERBELANJAAN (7 HARI LEPAS)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>LAPORAN PERBELANJAAN (30 HARI LEPAS)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>LAPORAN PERBELANJAAN</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>Parameter Laporan</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Tarikh Mula</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>Tarikh Tamat  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>Cetak PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Fail [%1] sudah dibuka atau dikunci. Sila tutup fail PDF ini dan cetak semula.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Cetak ke PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Sila tukar tetapan Pencetak Laporan daripada dialog Tetapan. Pada masa ini ia dikonfigurasikan untuk mencetak ke fail PDF.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarikh</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>Memproses baris %1 daripada %2 untuk dicetak...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>Tidak semua baris dapat dibaca daripada pelayan pangkalan data, jadi tiada fail PDF ditulis. Sila cuba lagi.</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>Tidak semua baris dapat dibaca daripada pelayan pangkalan data, jadi laporan tidak dicetak. Sila cuba lagi.</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>Tidak dicetak, lebih lebar daripada halaman: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>Senarai ini dicetak pada kira-kira %1 halaman (%2 baris). Cetak kesemuanya?</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>Pemapar Laporan</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>START DATE :</source>
        <translation>TARIKH MULA :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>TARIKH TAMAT :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>Sembunyi atau Tunjukkan Ringkasan</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>Jumlah Jualan</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Kos Belian</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>Kos belian bagi item yang dijual</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>Jualan Bersih</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Jumlah Diskaun</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>Jumlah Cukai Jualan</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>Item Dijual</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>Item Dipulangkan</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>Jumlah Perbelanjaan</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>Lihat keputusan dikumpulkan mengikut</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tarikh</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Pengguna</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Pelanggan</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>Tandakan kotak ini untuk melihat item yang dipulangkan</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>Lihat perbelanjaan dikumpulkan mengikut</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>Perbelanjaan individu</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>Tapis keputusan mengikut pembekal</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>Bilangan Stok</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>Jumlah Nilai Belian</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Dayakan isihan jadual data</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>Tambah Ke Pesanan Belian</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Simpan sebagai PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Jumlah %1</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>TARIKH MULA : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>TARIKH TAMAT : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>Tapis mengikut Kategori</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Sembunyi atau Tunjukkan Lajur</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Sembunyi atau Tunjukkan Lajur&lt;/b&gt; Jika anda klik kanan di mana-mana kawasan jadual, menu konteks akan dipaparkan. Menggunakan menu ini anda boleh menyembunyikan atau menunjukkan lajur dengan mudah untuk paparan yang lebih jelas&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Sila tandakan semua nama lajur yang anda mahu tunjukkan</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Sembunyi/Tunjukkan Lajur</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>KEPUTUSAN DIKUMPULKAN MENGIKUT TARIKH</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>KEPUTUSAN DIKUMPULKAN MENGIKUT PELANGGAN</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>KEPUTUSAN DIKUMPULKAN MENGIKUT PRODUK</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>KEPUTUSAN DIKUMPULKAN MENGIKUT PENGGUNA</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>KEPUTUSAN DIKUMPULKAN MENGIKUT KATEGORI</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>Memproses baris %1 daripada %2 untuk dicetak...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Cetak ke PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Sila tukar tetapan Pencetak Laporan daripada dialog Tetapan. Pada masa ini ia dikonfigurasikan untuk mencetak ke fail PDF.</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>Mencetak dokumen, sila tunggu...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>Menjana dokumen PDF, sila tunggu...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>Item Belian</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>Jumlah Perbelanjaan : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>Jumlah Jualan : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>Jumlah Kos Belian (item dijual) : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>Jualan Bersih (item dijual) : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[Jualan Bersih = Jualan - Kos Belian Item Dijual] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>Jumlah Diskaun : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>Jumlah Item Dijual : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>Jumlah Item Dipulangkan : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>Jumlah %1 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>KIRAAN STOK</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>NILAI STOK</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORI</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>TARIKH MULA</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>TARIKH TAMAT</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>TARIKH</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>PENGGUNA</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>PELANGGAN</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>PRODUK</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>JUALAN</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>ITEM DIJUAL</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>SUBITEM DIJUAL</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>DISKAUN</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>KOS BELIAN</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>PULANGAN</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>ITEM DIPULANGKAN</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>SUBITEM DIPULANGKAN</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>AMAUN</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>KETERANGAN</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>JUMLAH PERBELANJAAN</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>KOD STOK</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>KUANTITI</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>PEMBEKAL</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>KELOMPOK</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>LOKASI</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>NILAI JUALAN</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>KOD</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>HARGA BELIAN</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>TAMAT TEMPOH</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>ID PRODUK</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>ഡാറ്റാബേസ് സെർവറിൽ നിന്ന് റിപ്പോർട്ട് വായിക്കാൻ കഴിഞ്ഞില്ല, അതിനാൽ അത് കാണിക്കുന്നില്ല. ദയവായി വീണ്ടും ശ്രമിക്കുക.</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>Laporan Kewangan</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>Laporan Kewangan untuk Hari Ini</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>Laporan Kewangan untuk Hari Terakhir</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>Laporan Kewangan untuk 7 Hari Lepas</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>Laporan Kewangan untuk 30 Hari Lepas</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>Laporan Kewangan untuk Julat Tarikh Tertentu</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>Lihat Laporan Kewangan</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>Laporan Perbelanjaan</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>Laporan Perbelanjaan untuk Hari Ini</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>Laporan Perbelanjaan untuk Hari Terakhir</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>Laporan Perbelanjaan untuk 7 Hari Lepas</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>Laporan Perbelanjaan untuk 30 Hari Lepas</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>Laporan Perbelanjaan untuk Julat Tarikh Tertentu</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>Lihat Laporan Perbelanjaan</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>Laporan Inventori</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>Produk Stok Rendah</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>Stok Luput dalam Bilangan Hari Tertentu</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>Stok Luput dalam Enam Bulan Akan Datang</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>Produk Kehabisan Stok</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Laporan Bilangan dan Nilai Stok</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>Lihat Laporan Inventori</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Laporan Jualan</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>Jumlah jualan yang ditunjukkan dalam laporan ini ialah nombor yang dibundarkan mengikut digit bererti selepas titik perpuluhan yang ditetapkan dalam dialog Tetapan. Contohnya jika digit selepas titik perpuluhan ditetapkan kepada 0, nombor akan dibundarkan seperti berikut</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>Nilai stok rendah mestilah nombor bulat, seperti 5.</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>Bilangan hari mestilah nombor bulat, seperti 30.</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>PARAS STOK KURANG DARIPADA (%1)</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>ITEM TAMAT TEMPOH DALAM (%1) HARI</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>ITEM TAMAT TEMPOH DALAM ENAM BULAN</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>ITEM KEHABISAN STOK</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>Dipulangkan: %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 dan %2 subunit</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>baris %1 x %2 (stok %3) dalam jualan %4</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>baris pulangan %1 x %2 (stok %3) dalam jualan %4</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>pembukaan jualan baharu</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>pemadaman jualan %1</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>pemadaman satu baris daripada jualan %1</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>pembayaran jualan %1</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>Nota: 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>Baris </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Pelanggan:</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>JUMLAH PENJIMATAN ANDA: %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Tarikh dan Masa</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Nombor Resit</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Nombor Invois</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Tarikh Akhir</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Tarikh Dihantar</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Hantar Melalui</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Pelanggan</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Hantar Ke</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Bil.</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Kuantiti</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Seunit</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskaun</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Jumlah Baris</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Jumlah Kecil</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Amaun Perlu Dibayar</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>Kaedah Bayaran</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>YA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>TIDAK</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>Pengurusan Jualan</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>PENGURUSAN JUALAN</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Sembunyi atau Tunjukkan Carian</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>Nombor Resit atau Invois</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>Tarikh Transaksi   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nama Pelanggan</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Tarikh Akhir</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>Pilih Jenis Jualan</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Status Bayaran</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tunjukkan Semua</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Jualan</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Dayakan isihan jadual data</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>Butiran Jualan</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Padam</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>Buka dalam POS</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Simpan sebagai PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksport</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Pilih</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>PILIH MANA-MANA BARIS JADUAL DENGAN SATU KLIK DAN KEMUDIAN TEKAN BUTANG PILIH</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>TIADA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>BELUM DIBAYAR</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>DIBAYAR SEPARA</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>DIBAYAR</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>RESIT JUALAN</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>INVOIS JUALAN</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>Jurujual</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Cap Masa</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Dibayar</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Amaun Perlu Dibayar</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>Jenis Jualan</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Tarikh Dihantar</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID Pelanggan</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>Hantar ke Alamat Pelanggan?</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>Nama Penerima</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Alamat Penghantaran</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>Hubungan Penghantaran</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Hantar Melalui</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Jumlah Diskaun</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>Jenis Bayaran</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Nombor Rujukan</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>ID Kedai</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ID Terminal</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>Indeks Item</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nama Produk</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Kuantiti</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Harga Belian</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Harga Jualan</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>Sub Item</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskaun</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Jumlah Baris</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>Kos Belian Baris</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Baris %1</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>Kod Stok / Kod Bar</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>Item seunit</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nama Unit</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nama Sub Unit</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>Cetak Unit?</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Kadar Cukai</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Dipulangkan</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Butiran Jualan</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sila klik pada tab &apos;Butiran Jualan&apos; untuk melihat butiran jualan ini. Semua item individu disenaraikan pada tab ini. Anda juga boleh klik dua kali pada baris untuk terus ke halaman butiran.&lt;/p&gt; &lt;p&gt;&lt;b&gt;SEMBUNYI ATAU TUNJUKKAN LAJUR&lt;/b&gt; Jika anda klik kanan di mana-mana kawasan jadual, menu konteks akan dipaparkan. Menggunakan menu ini anda boleh menyembunyikan atau menunjukkan lajur dengan mudah untuk paparan yang lebih jelas&lt;/p&gt;&lt;p&gt;&lt;b&gt;PETUA: PINTASAN KEKUNCI ENTER&lt;/b&gt; Menekan kekunci Enter pada medan carian sama dengan menekan butang Cari.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>Padam Jualan</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>Sila pilih baris daripada jadual jualan, dan kemudian tekan padam.</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>Adakah anda benar-benar mahu memadam [%1] jualan yang dipilih dan butiran berkaitan?</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>Jualan ini tidak dapat dipadam dan dikekalkan sepenuhnya: %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>Buka Jualan</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>Tiada baris dipilih. Sila pilih baris terlebih dahulu.</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>LAPORAN JUALAN</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>Sama ada jualan ini telah dipadam belum diketahui: %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>INVOIS</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>RESIT</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>BELUM DIBAYAR</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>DIBAYAR SEPARA</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>DIBAYAR</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>TERBUKA</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>YA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>TIDAK</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>TIDAK DIPILIH</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>Peranan dan Kebenaran Pengguna</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>Urus Peranan dan Kebenaran Pengguna...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>Soalan Keselamatan</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>Soalan Keselamatan untuk Nama Pengguna:</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>S1. Apakah nama sekolah rendah anda?</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>S2. Di bandar atau pekan manakah adik-beradik anda tinggal?</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>S3. Siapakah nama guru kegemaran anda?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ralat</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>Sila jawab semua soalan.</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>Ralat berlaku semasa menyimpan jawapan keselamatan. Sila cuba lagi.</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>Jawapan keselamatan telah berjaya dikemas kini. Anda akan diminta menjawab soalan ini sekiranya terlupa kata laluan. Sila catat jawapan ini di tempat yang selamat.</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>Jawapan keselamatan telah berjaya ditambah. Anda akan diminta menjawab soalan ini sekiranya terlupa kata laluan. Sila catat jawapan ini di tempat yang selamat.</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>Berjaya disahkan. Kini anda akan dilog masuk ke sistem, dan anda boleh menetapkan semula kata laluan daripada dialog Pengguna.</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>Pengesahan tidak berjaya. Sila cuba lagi.</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>Terlalu banyak jawapan salah. Sila cuba lagi dalam %1 s.</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>Pemilih</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>Sila nyahtanda semua lajur yang anda tidak mahu cetak</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ServerLoginPrompt</name>
    <message>
        <source>Database Server Login</source>
        <translation>Log Masuk Pelayan Pangkalan Data</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>Menukar pangkalan data memerlukan log masuk ke pelayan pangkalan data.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nama Pengguna</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Laluan</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>Pelayan pangkalan data menolak log masuk ini.</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>Pelayan pangkalan data %1, port %2 tidak dapat dicapai. Sila pastikan ia berjalan dan tetapan sambungan menamakannya.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>Log masuk pelayan pangkalan data ini tidak boleh menulis pangkalan data inventori.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>Log masuk ke pelayan pangkalan data ini tidak boleh menulis pangkalan data inventori kedai. Jika tiada yang dipilih pada komputer ini, ia mesti boleh menulis setiap pangkalan data inventori yang dicapai oleh log masuk tersimpan komputer ini.</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>Tetapan Pelayan</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>Sambungan Pelayan Pangkalan Data MySQL</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Nama Sambungan</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>Nama Sambungan. Cth. Pelayan Tempatan</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Alamat Pelayan</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>Masukkan IP atau nama pelayan</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Port Pelayan</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>Port MySQL cth. 3306</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nama Pengguna</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>Masukkan nama pengguna pangkalan data MySQL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata Laluan</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>Masukkan kata laluan pengguna pangkalan data MySQL</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Tunjukkan Kata Laluan</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Uji</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillvane Network menyimpan datanya pada &lt;b&gt;pelayan pangkalan data MySQL&lt;/b&gt;. Pelayan mesti dipasang dan berjalan, sama ada pada komputer ini atau pada komputer lain dalam rangkaian anda atau dihoskan di tempat lain.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Alamat Pelayan:&lt;/b&gt; alamat IP atau nama komputer pelayan. Masukkan &lt;b&gt;localhost&lt;/b&gt; atau &lt;b&gt;127.0.0.1&lt;/b&gt; apabila pelayan berjalan pada komputer ini.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Port Pelayan:&lt;/b&gt; port yang didengar oleh pelayan; port lalai ialah &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Nama Pengguna:&lt;/b&gt; pengguna MySQL; pengguna lalai ialah &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Kata Laluan:&lt;/b&gt; kata laluan yang dipilih untuk pengguna ini semasa pelayan dipasang.&lt;/p&gt;&lt;p&gt;Sila tekan &lt;b&gt;Uji&lt;/b&gt; untuk menyemak sambungan dan kemudian &lt;b&gt;Simpan&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Cara memasang pelayan MySQL: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;Panduan Pemasangan MySQL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>Menyambung ke pangkalan data...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>Sambungan Pelayan</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>Sambungan ke pelayan BERJAYA!</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>Sambungan ke pelayan GAGAL!. Sila semak semua parameter.</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>Sambungan ke pelayan GAGAL! dengan tetapan ini, dan ia tidak disimpan. Sila semak semua parameter.</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>Menyimpan log masuk pelayan pangkalan data yang lain sebelum sesiapa log masuk memerlukan kata laluan log masuk yang disimpan, atau log masuk pelayan pangkalan data yang boleh menulis pangkalan data inventori.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Syarikat</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Mata Wang</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Cukai</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Cetakan</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>Resit Kecil</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Tempat Jualan</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Paparan Tiang</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Keselamatan</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imej Produk</translation>
    </message>
    <message>
        <source>MySql Server</source>
        <translation>Pelayan MySql</translation>
    </message>
</context>
<context>
    <name>SmallReceipt</name>
    <message>
        <source>Change: %1</source>
        <translation>ബാക്കി: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Tarikh : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>No. Resit : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>Pelanggan : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>Dilayan Oleh : %1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Kuantiti</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Harga Seunit</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>Jumlah Kecil: %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>Jumlah %1: %2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>Jumlah Besar: %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>Dibayar: %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>Amaun Perlu Dibayar: %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>Jumlah Diskaun: %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>Kaedah Bayaran: %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>pemindahan %1 unit daripada stok %2 ke stok %3</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>pemindahan %1 unit daripada stok %2 ke kelompok baharu</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>penerimaan %1 unit item pesanan %2</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>perubahan stok %1</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Klik di sini untuk menyahdayakan atau mendayakan pengiraan cukai jualan&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>Dayakan kadar cukai dan pengiraan cukai</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>Jika cukai dinyahdayakan, tiada maklumat cukai akan ditunjukkan pada resit atau pesanan belian.</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>Nama Cukai Jualan</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Tetapkan mengikut konvensyen cukai jualan tempatan. Ini akan dipaparkan pada resit&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>Contoh: SST, GST, Cukai</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>Kadar Cukai</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>Tentukan beberapa kadar cukai dan berikan kepada kategori cukai produk yang berbeza</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>Kadar Cukai A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>Kadar Cukai B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>Kadar Cukai C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>Tempat perpuluhan untuk kadar cukai</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>Pembundaran Cukai Jualan</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>Bundar Ke Bawah        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>Bundar Ke Atas        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>Nilai Terdekat        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Apakah ini?</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>Tetapan Cukai</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>Masukkan nilai angka untuk tempat perpuluhan cukai dari 2 hingga 6</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>Kadar cukai A tidak sah. Sila masukkan nilai angka dengan maksimum %1 digit selepas perpuluhan. Contoh 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>Kadar cukai B tidak sah. Sila masukkan nilai angka dengan maksimum %1 digit selepas perpuluhan. Contoh 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>Kadar cukai C tidak sah. Sila masukkan nilai angka dengan maksimum %1 digit selepas perpuluhan. Contoh 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>Nyahdayakan Cukai?</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>Adakah anda pasti mahu menyahdayakan kadar cukai jualan dalam sistem? Kadar cukai jualan akan ditetapkan kepada 0 untuk semua produk dan stok dalam sistem. Tiada maklumat cukai akan ditunjukkan pada resit, invois dan pesanan belian.</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>Kadar cukai produk tidak dapat ditetapkan kepada 0, jadi cukai kekal didayakan.
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>Pembundaran Cukai Jualan</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Dalam banyak kes, pembundaran ke atas cukai jualan diwajibkan oleh sesetengah negeri dan undang-undang tempatan; dalam keadaan itu pilih pilihan bundar ke atas. Contoh berikut menggambarkan perbezaannya.&lt;/p&gt;&lt;p&gt;Katakan kadar cukai bagi sesuatu produk ditetapkan pada 7.25%, dan harga produk tanpa cukai ialah 10. Selepas cukai jualan dikenakan, harga produk menjadi 10.725. Jika mata wang anda USD, maka anda perlu membundarkan angka ini. Jika pilihan pertama &lt;b&gt;Nilai Terdekat&lt;/b&gt; dipilih, angka yang dibundarkan menjadi 10.72, dan jika pilihan kedua &lt;b&gt;Bundar Ke Atas&lt;/b&gt; dipilih, angka yang dibundarkan menjadi 10.73. Ini perbezaan kecil, tetapi diwajibkan oleh sesetengah negara dan negeri untuk membundarkan ke atas digit bererti terakhir selepas perpuluhan.&lt;/p&gt; &lt;p&gt;Pertimbangkan contoh lain, di mana amaun sebelum pembundaran ialah 10.726. Maka dalam kedua-dua kes selepas pembundaran angka akan menjadi 10.73. Jika amaun sebelum pembundaran ialah, katakan, 10.724, maka dalam kedua-dua kes selepas pembundaran amaun akhir akan menjadi 10.72. Jadi perbezaan hanya berlaku apabila digit di tempat perpuluhan ketiga ialah 5. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>Sambungan ke pelayan pangkalan data tidak dibuka.</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>Pelayan pangkalan data menamatkan operasi sebelum ia disimpan.</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>Kaunter lain mengubah rekod yang sama pada masa yang sama berulang kali; perubahan tidak disimpan. Sila cuba lagi.</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>Kaunter lain sedang mengubah rekod yang sama pada masa yang sama. Menunggu untuk menyimpan %1...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>Menyambung semula ke pelayan pangkalan data untuk menyimpan %1...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>Perubahan terdahulu pada rekod yang sama mungkin telah atau belum disimpan, seperti yang baru dimaklumkan: sila semak secara manual dahulu. Adakah %1 perlu disimpan juga?</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>Kaunter lain atau tugas pada pelayan pangkalan data mengunci rekod terlalu lama; perubahan tidak disimpan. Sila cuba lagi.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>Sambungan ke pelayan pangkalan data terputus semasa perubahan disimpan, dan pelayan tidak menjawab tepat pada masanya sama ada ia disimpan: ia mungkin telah disimpan. Ia akan disemak sebaik sahaja pelayan menjawab, sebelum perubahan seterusnya, dan anda akan diberitahu sama ada ia disimpan.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>Sambungan ke pelayan pangkalan data terputus semasa satu perubahan disimpan. Menunggu pelayan memberitahu sama ada %1 disimpan...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>satu perubahan</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>Perubahan terdahulu</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>Pelayan kini memberitahu apa yang berlaku kepada perubahan terdahulu yang hasilnya tidak diketahui: %1 telah disimpan.</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>Pelayan kini memberitahu apa yang berlaku kepada perubahan terdahulu yang hasilnya tidak diketahui: %1 tidak disimpan.</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>Pelayan belum memberitahu sama ada %1 disimpan, jadi tiada apa lagi dilakukan. Sila cuba lagi apabila pelayan menjawab.</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>Program masih menunggu jawapan pelayan pangkalan data; tiada apa yang dilakukan.</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>ഫലം അറിയാത്ത ഒരു മുൻ മാറ്റത്തിന് എന്തു സംഭവിച്ചു എന്ന് സെർവറിന് ഇനി പറയാനാവില്ല: %1 സേവ് ചെയ്തിരിക്കാം, ഇല്ലാതിരിക്കാം; അതിന്റെ രേഖ %2 ദിവസത്തേക്കാൾ പഴയതായിരുന്നു, നീക്കം ചെയ്തു. ദയവായി നേരിട്ട് പരിശോധിക്കുക.</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>ഫലം അറിയാത്ത മാറ്റങ്ങൾ</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>ഫലം ഇനിയും അറിയാത്ത മാറ്റങ്ങൾ സൂക്ഷിക്കുന്ന ഫയൽ %1 വായിക്കാനായില്ല (%2). അത് %3 ആയി മാറ്റിവച്ചു; അതിലുള്ള മാറ്റങ്ങൾ പരിശോധിക്കുന്നില്ല: ദയവായി അത് പരിശോധിപ്പിക്കുക. ഈ പ്രോഗ്രാം സൂക്ഷിക്കുന്ന മാറ്റങ്ങൾ നിലനിർത്തിയിട്ടുണ്ട്.</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>ഫലം ഇനിയും അറിയാത്ത മാറ്റങ്ങൾ സൂക്ഷിക്കുന്ന ഫയൽ %1 വായിക്കാനോ (%2) മാറ്റിവയ്ക്കാനോ കഴിഞ്ഞില്ല; അതിലുള്ള മാറ്റങ്ങൾ പരിശോധിക്കുന്നില്ല: ദയവായി അത് പരിശോധിപ്പിക്കുക. പ്രോഗ്രാം പ്രവർത്തിക്കുന്നിടത്തോളം അത് സൂക്ഷിക്കുന്ന മാറ്റങ്ങൾ നിലനിൽക്കും.</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>ഫലം ഇനിയും അറിയാത്ത മാറ്റങ്ങൾ %1-ൽ എഴുതാനായില്ല (%2). പ്രോഗ്രാം അവ സൂക്ഷിക്കുകയും സെർവർ മറുപടി നൽകുമ്പോൾ പരിശോധിക്കുകയും ചെയ്യും, പക്ഷേ വീണ്ടും തുടങ്ങിയ പ്രോഗ്രാം അവയെക്കുറിച്ച് അറിയില്ല: അതുവരെ പ്രോഗ്രാം പ്രവർത്തിപ്പിക്കുക, ഫയൽ പരിശോധിപ്പിക്കുക.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ഇത് ഒരു ഫയൽ അല്ല</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>ഇത് മാറ്റങ്ങളുടെ പട്ടിക അല്ല</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>ഒന്നും ചെയ്തില്ല: %1 വീണ്ടും സേവ് ചെയ്തില്ല.</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>വീണ്ടും സേവ് ചെയ്യണോ?</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>ഇപ്പോൾ അറിയിച്ചതുപോലെ, ഇതേ റെക്കോർഡുകളുടെ മുൻ മാറ്റം സേവ് ചെയ്തു. %1 കൂടി സേവ് ചെയ്യണോ?</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>ഡാറ്റാബേസ് സെർവർ %1 സംരക്ഷിക്കുന്നതിനായി കാത്തിരിക്കുന്നു...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>&quot;%1&quot; bukan tarikh dalam bentuk %2.</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>Semakan Versi</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>Perkhidmatan versi tidak dapat dicapai. Sila cuba lagi kemudian.</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>Anda mempunyai versi terkini %1</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>Versi terkini ( %1 ) tersedia untuk dimuat turun. Adakah anda mahu memuat turunnya sekarang?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Versi Baharu</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>Hos perkhidmatan versi tidak ditemui. Sila semak sambungan komputer ini ke internet, dan cuba lagi kemudian.</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>Perkhidmatan versi menolak sambungan. Sila cuba lagi kemudian.</translation>
    </message>
</context>
<context>
    <name>WelcomeDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>QFrame { border: none; background: transparent; }</source>
        <translation>QFrame { border: none; background: transparent; }</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Click Here to Watch Tillvane Tutorials&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Klik Di Sini untuk Menonton Tutorial Tillvane&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>Jangan tunjukkan mesej ini lagi</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Selamat datang ke</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>Jualan, stok, belian dan laporan untuk kedai anda, di setiap kaunter dalam rangkaian anda.</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>Fail Ditulis</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>Fail telah ditulis ke:
%1

Tiada program dapat dimulakan untuk memaparkannya; sila bukanya dari folder tersebut.</translation>
    </message>
</context>
</TS>
