<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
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
        <translation>Verifica versione</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ASSISTENZA: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Segui Tillvane su Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;QUESTO SOFTWARE È FORNITO DA ORBELIN &amp;quot;COSÌ COM&apos;È&amp;quot;, SENZA GARANZIA DI ALCUN TIPO, ESPRESSA O IMPLICITA, INCLUSE, A TITOLO ESEMPLIFICATIVO, LE GARANZIE DI PROGETTAZIONE, COMMERCIABILITÀ E IDONEITÀ A UNO SCOPO PARTICOLARE. IN NESSUN CASO ORBELIN SARÀ RESPONSABILE DI DANNI DIRETTI, INDIRETTI, INCIDENTALI, SPECIALI, ESEMPLARI O CONSEQUENZIALI DERIVANTI IN QUALSIASI MODO DALL&apos;USO DI QUESTO SOFTWARE, ANCHE SE AVVISATA DELLA POSSIBILITÀ DI TALI DANNI.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>Terze parti</translation>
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
        <translation>Questo software utilizza le librerie Qt con licenza LGPL. Una copia della licenza LGPL di Qt è fornita con l&apos;installazione. 

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C, la libreria client che si collega al server del database, con licenza GNU Lesser General Public License versione 2.1:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint, la libreria che codifica i simboli dei codici a barre, con licenza BSD a 3 clausole:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tema di icone Tango, fonte della maggior parte delle icone del programma, rilasciato nel pubblico dominio dai suoi autori:
http://tango.freedesktop.org/Tango_Icon_Library

Le altre immagini del programma sono state disegnate appositamente e ne condividono la licenza.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>Aggiungi/modifica spesa</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>Modifica categorie di spesa...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>Data spesa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>Inserisci l&apos;importo della spesa e premi Invio </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>Inserisci qui la descrizione della spesa. Ad esempio, spese di viaggio dall&apos;ufficio alla sede del cliente. </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>Impossibile trovare o creare la categoria di spesa &quot;%1&quot;. La spesa non è stata registrata.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>Seleziona la categoria di spesa</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>Importo non valido. Esempio: 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>Descrizione troppo lunga: al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>%1%2 aggiornato nella categoria %3 </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>%1%2 aggiunto nella categoria %3 </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>Errore: impossibile aggiornare la spesa.</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>Errore: impossibile aggiungere la nuova spesa.</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>Aggiungi articolo all&apos;ordine di acquisto</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>Articolo ordine di acquisto</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Codice prodotto</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>Codice a barre o codice prodotto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inserisci il codice prodotto e premi Invio&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>Cerca articolo</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Prezzo di acquisto</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Senza</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Con</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>Quantità da ordinare</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Totale riga</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>Dettagli articolo</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome prodotto</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Aliquota</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>Per unità</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Giacenza</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>Prezzo d&apos;acquisto</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>Giacenza totale</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>Cerca giacenza...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>Dettagli merce ricevuta</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>Codice prodotto  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Quantità ordinata</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>Totale ricevuto  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>Quantità ricevuta</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>Inserisci la quantità ricevuta</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>Aggiungi a giacenza esistente       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Se non selezionato, verrà creata una nuova giacenza per questo prodotto&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>Seleziona codice giacenza</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>Numero articoli in giacenza</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>Crea nuova giacenza</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>Inserisci il nuovo codice giacenza</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>Genera automaticamente nuovo codice giacenza         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>Lotto  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Inserisci se disponibile</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>Con scadenza</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Ubicazione di magazzino</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>Prezzo di vendita  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>Sconto  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Livello di riordino</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantità di riordino</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Aggiungi articolo</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>Aggiorna articolo</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>Aggiorna giacenza</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Senza %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Con %1</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>%1 per unità</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Aliquota %1</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Cerca il prodotto e premi Invio</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>Nessun prodotto trovato con il codice %1</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>Inserisci un codice prodotto valido</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>Inserisci un prezzo unitario valido per l&apos;articolo</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>Inserisci una quantità d&apos;ordine valida</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>Indica un codice prodotto valido.</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>Seleziona una giacenza o deseleziona la casella &apos;Aggiungi a giacenza esistente&apos;</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>Errore durante l&apos;aggiunta dell&apos;articolo d&apos;acquisto.</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>Articolo aggiunto all&apos;ordine di acquisto.</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>Errore durante l&apos;aggiornamento dell&apos;articolo d&apos;acquisto.</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>Articolo d&apos;acquisto aggiornato.</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>Aggiorna articolo dell&apos;ordine di acquisto</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>Visualizza articolo dell&apos;ordine di acquisto</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>Ricevi e aggiorna giacenza</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Ricevi merce</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Questa finestra consente di ricevere gli articoli ordinati e aggiungerli al magazzino.&lt;/p&gt; &lt;p&gt;I dati di giacenza indicati in questa finestra verranno usati per aggiungere l&apos;articolo dell&apos;ordine di acquisto al magazzino. Puoi ricevere le quantità acquistate in tutto o in parte. Puoi inoltre scegliere se aggiungere gli articoli ricevuti a giacenze esistenti o creare nuove giacenze.&lt;p&gt;&lt;p&gt;Dopo aver aggiornato la giacenza, non dimenticare di cambiare lo stato dell&apos;ordine di acquisto in &lt;b&gt;RICEVUTO PARZIALMENTE&lt;/b&gt; o &lt;b&gt;RICEVUTO&lt;/b&gt;. Se hai ricevuto tutti gli articoli ordinati e li hai aggiunti al magazzino, imposta lo stato su &lt;b&gt;RICEVUTO&lt;/b&gt;, altrimenti su &lt;b&gt;RICEVUTO PARZIALMENTE&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Qui puoi scegliere se creare una nuova giacenza con prezzo, codice, scadenza o numero di lotto diversi, oppure usare la giacenza esistente. Con una giacenza esistente viene aggiornata solo la quantità e le altre informazioni in magazzino restano invariate. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>Inserisci un valore numerico valido per la quantità ricevuta</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>Inserisci un codice giacenza alfanumerico valido</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Errore: seleziona una data di scadenza valida.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Errore: inserisci un prezzo di vendita valido.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Inserisci un valore numerico per il livello di riordino.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>Inserisci un valore numerico per la quantità di riordino.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>Sconto non valido. Inserisci un valore numerico da 0 a 99%1 99</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>Aggiornamento giacenza</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>La giacenza verrà rettificata in base ai dati forniti. Vuoi procedere?</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>Errore: il codice giacenza %1 esiste già. Scegline un altro.</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>Errore: la giacenza %1 non esiste più. Non è stato ricevuto nulla.</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>Errore: questo articolo dell&apos;ordine di acquisto non esiste più. Non è stato ricevuto nulla.</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>Errore durante l&apos;aggiornamento della giacenza.</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>Giacenza aggiornata.</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lotto</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>Una consegna non può essere negativa. Inserisci la quantità ricevuta.</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>In questo modo la quantità ricevuta sale a %1, più dei %2 ordinati. Vuoi riceverla?</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 è troppo lungo: al massimo %2 caratteri.</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>Nuovo codice di magazzino</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>Si è verificato un errore durante il salvataggio dei dettagli dello stock.</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>prezzo unitario</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>quantità da ordinare</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>prezzo di vendita</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>sconto</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>Modifica prodotto</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Dettagli prodotto</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>Ricerca prodotto</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>Codice prodotto *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inserisci un codice prodotto alfanumerico&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>Codice prodotto, codice a barre, UPC, ISBN ecc.</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>Genera automaticamente il codice prodotto</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>Se questa casella è selezionata, il sistema genererà un ID per il prodotto. Questo ID verrà usato come codice prodotto o codice a barre.</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>Nome *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Inserisci il nome del prodotto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>Aggiungi una descrizione se necessario</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>Seleziona questa casella se l&apos;articolo non ha quantità. Esempio: ricarica telefonica</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>Senza quantità</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>Categoria *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>Gestisci categorie...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Aliquota d&apos;imposta</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>Aliquota d&apos;imposta personalizzata  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Mostra altre opzioni</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nome unità</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>Es. Kg o chilogrammo</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nome sottounità</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>Es. g o grammo</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>Sottoarticoli per unità *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>Es. inserisci 1000 se l&apos;unità è Kg</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Che cos&apos;è?</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Stampa unità</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>Stampa il nome dell&apos;unità su scontrini e ordini di acquisto</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Seleziona immagine...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>Aggiungi giacenza...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Aggiungi prodotto</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>Aggiorna prodotto</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Aggiungi nuovo</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Aliquota %1</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>Aliquota %1 personalizzata  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>Aliquota d&apos;imposta disattivata</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Cerca il prodotto e premi Invio per selezionarlo</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Immagine non trovata nella cartella immagini: </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>Immagine non trovata: </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Cartella immagini prodotti</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il percorso della cartella immagini non è impostato. Apri le impostazioni, imposta il percorso della cartella immagini e inserisci lì tutte le immagini dei prodotti.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>Il codice prodotto %1 non è valido.
Sono ammessi caratteri alfanumerici e speciali, fino a 50 caratteri. </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>Il codice prodotto %1 è già assegnato a un altro prodotto. Inserisci un altro codice.</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>Errore: inserisci un nome prodotto valido</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>Errore: inserisci un nome prodotto valido.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>Errore: il valore Articoli per unità non può essere &apos;0&apos;. Il valore minimo è 1.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>Errore: il valore Articoli per unità non può essere &apos;0&apos;. Il valore minimo è &apos;1&apos;.</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>Errore: aliquota d&apos;imposta non valida. Inserisci un valore numerico (da 0 a 99%1999).</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>Errore: seleziona una categoria di prodotto</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>Errore di sistema: impossibile aggiungere il prodotto con codice %1</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>Impossibile aggiungere il prodotto con codice %1. Questo codice esiste già per un altro prodotto.</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>Nuovo prodotto con codice %1 aggiunto.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Il prodotto è stato aggiunto al database con giacenza 0. Ora puoi aggiornare la giacenza o il magazzino di questo prodotto. Dopo aver premuto il pulsante &lt;b&gt;&apos;Aggiungi giacenza&apos;&lt;/b&gt;, verrà aperta la finestra di magazzino &lt;b&gt;Aggiungi/Modifica&lt;/b&gt; con i dati di questo prodotto. Puoi aggiungere una o più giacenze a un prodotto.&lt;/p&gt;&lt;p&gt;Compila i dati di magazzino o giacenza nella finestra che verrà aperta ora. Dopo aver inserito la giacenza, puoi tornare a questa finestra per aggiungere altri prodotti. &lt;b&gt;Puoi aggiungere più giacenze a un prodotto con codici giacenza o codici a barre diversi.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;SUGGERIMENTO: TASTO INVIO&lt;/b&gt; Premere Invio in un campo modificabile equivale a premere il pulsante Aggiungi o Aggiorna.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>Nuovo prodotto con codice %1 aggiunto, ma non è stato possibile crearne la giacenza. Aggiungi la giacenza con &quot;Aggiungi giacenza...&quot;.</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>Errore: il prodotto con codice %1 non esiste più. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>Errore di sistema: impossibile aggiornare i dati del prodotto.</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>Prodotto esistente con codice %1 aggiornato</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Immagini prodotti</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Imposta il percorso della &lt;b&gt;Cartella immagini prodotti&lt;/b&gt; nelle impostazioni. Inserisci tutte le immagini dei prodotti in questa cartella e selezionale da lì. Puoi copiare questa cartella su altri computer o dispositivi con Tillvane e impostare di conseguenza il percorso della &lt;b&gt;Cartella immagini prodotti&lt;/b&gt; nelle loro impostazioni.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Seleziona immagine prodotto</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>File immagine (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Stampa nome unità</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Ora il nome dell&apos;unità verrà stampato con la quantità sugli scontrini e sugli ordini di acquisto.&lt;/p&gt; &lt;p&gt;È utile per unità come chilogrammo &lt;b&gt;(Kg), grammo(g),litro (L),millilitro(ml), pollici(in), metro(m)&lt;/b&gt;. In generale, se vendi quantità misurate seleziona questa casella, altrimenti lasciala deselezionata.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>Guida articoli per unità</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>Questa informazione serve per calcolare il prezzo della sottoquantità. Nella maggior parte dei casi il valore è 1. Prodotti come i telefoni cellulari non hanno sottoarticoli e si vendono interi. Se il prodotto contiene sottoarticoli che vuoi vendere separatamente, inserisci qui il loro numero. Ad esempio, se il prodotto è una confezione da sei bottiglie e vuoi vendere le bottiglie singolarmente, inserisci 6.  Un altro esempio è un prodotto da 1Kg di zucchero che vuoi vendere a grammi: inserisci 1000.  Se un cliente vuole acquistare 1,5Kg di zucchero, alla cassa inserirai 1 nella casella Quantità e 500 nella casella  Sottoquantità. </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>Inserisci un codice prodotto da 1 a 50 caratteri, oppure lascia che ne venga generato uno.</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>Errore di sistema: impossibile aggiungere il prodotto %1</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>Impossibile aggiungere il prodotto %1. Il suo codice generato esiste già per un altro prodotto.</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Codice prodotto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>File immagine</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 è troppo lungo: al massimo %2 caratteri.</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>Aggiungi/modifica ordine di acquisto</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Ordine di acquisto</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>Numero ODA</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Nome fornitore</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>Fornitori...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleziona in base allo stato dell&apos;ordine di acquisto. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>E-mail fornitore</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Data di invio</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Data di consegna</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>Controlla livelli di giacenza</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>Cerca in magazzino</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>Invia ordine di acquisto per e-mail</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Spedizione</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Spedisci tramite</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>Note e data/ora</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>Inserisci qui le note. Verranno stampate anche sull&apos;ordine di acquisto.</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>Data e ora ordine di acquisto</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Aggiorna data e ora</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>Dettagli di spedizione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>Spedisci all&apos;indirizzo di spedizione dell&apos;azienda</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>Dettagli fornitore</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>Articoli selezionati dell&apos;ordine di acquisto</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>Aggiungi articolo...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Elimina articolo</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>Modifica articolo...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>Ricevi merce...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Subtotale</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>Imposta sulle vendite</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Importo pagato</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Stato pagamento</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Anteprima di stampa</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Codice prodotto</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Quantità ordinata</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>Totale ricevuto</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Totale riga</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Numero di lotto</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Ubicazione di magazzino</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nome unità</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>ID giacenza / codice a barre</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>Prezzo unitario con %1</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prezzo unitario</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>Importo pagato non valido. Esempio: 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 è troppo lungo: al massimo %2 caratteri.</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>Errore durante il salvataggio dell&apos;ordine di acquisto.</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>Ordine di acquisto salvato.</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>Chiudere?</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Vuoi salvare le modifiche?</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Spesa ordine di acquisto</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Il totale di questo ordine di acquisto verrà aggiunto alle spese. Nel passaggio successivo verrà mostrata la finestra delle spese con i valori pertinenti. Controlla la spesa e aggiungila.&lt;/p&gt; &lt;p&gt;È necessario per tenere traccia delle spese legate agli ordini di acquisto. Queste spese compariranno nei report delle spese e finanziari. Se la categoria di spesa pertinente non esiste, creane una nuova. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>Numero ordine di acquisto: </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>ORDINI DI ACQUISTO</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Ricevi merce</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Questo stato indica che gli articoli ordinati sono stati consegnati in parte. Seleziona un articolo dell&apos;ordine di acquisto nella tabella seguente e fai clic su Ricevi merce. Si aprirà una nuova finestra. Completa tutti i dati della giacenza e aggiorna la giacenza.&lt;/p&gt; &lt;p&gt;Ricevi merce ti permette di aggiungere a una giacenza esistente o di crearne una nuova.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Questo stato indica che tutti gli articoli sono stati consegnati. Seleziona un articolo dell&apos;ordine di acquisto nella tabella seguente e fai clic su Ricevi merce. Si aprirà una nuova finestra. Completa tutti i dati della giacenza e aggiorna la giacenza.&lt;/p&gt; &lt;p&gt;Ricevi merce ti permette di aggiungere a una giacenza esistente o di crearne una nuova.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Stato ODA</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>Un ordine di acquisto chiuso non può più essere modificato, ma potrai visualizzarlo. Vuoi davvero chiudere questo ordine di acquisto? </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>Data e ora aggiornate</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Errore. Impossibile aggiornare la data e ora</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;ordine di acquisto può avere i seguenti stati.&lt;/p&gt;&lt;p&gt;&lt;b&gt;BOZZA:&lt;/b&gt; Quando crei l&apos;ordine di acquisto. Aggiungi articoli all&apos;elenco e imposta gli altri parametri. Puoi aggiungere note particolari.&lt;/p&gt;&lt;p&gt;&lt;b&gt;INVIATO:&lt;/b&gt; Passa a questo stato quando l&apos;ordine è stato inviato al fornitore. Aggiungi il costo totale dell&apos;acquisto alle spese, così potrai tenere traccia delle spese legate agli acquisti.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RICEVUTO PARZIALMENTE:&lt;/b&gt; Passa a questo stato quando gli articoli ordinati arrivano in quantità parziali. Non dimenticare di ricevere la merce con il pulsante Ricevi merce.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RICEVUTO:&lt;/b&gt; Passa a questo stato quando tutti gli articoli sono stati ricevuti dal fornitore.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CHIUSO:&lt;/b&gt; Passa a questo stato quando vuoi chiudere l&apos;ordine di acquisto. Una volta chiuso, l&apos;ordine non può più essere modificato e diventa di sola lettura.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>Visualizza...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>Visualizza ordine di acquisto</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NON TROVATO</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>Seleziona il fornitore per questo ordine di acquisto</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>Errore durante l&apos;eliminazione dell&apos;articolo d&apos;acquisto.</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>Nessun articolo selezionato. Seleziona una riga o un articolo dalla tabella.</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>Errore: non è stato possibile adeguare i prezzi degli articoli alla nuova modalità d&apos;imposta. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>ORDINE DI ACQUISTO</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Spedisci a</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>N. ODA</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>BOZZA</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>INVIATO</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>RICEVUTO PARZIALMENTE</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RICEVUTO</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>CHIUSO</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAGATO</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PAGATO PARZIALMENTE</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGATO</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>DISATTIVA %1 PER GLI ARTICOLI DELL&apos;ODA</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>ATTIVA %1 PER GLI ARTICOLI DELL&apos;ODA</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>Nome destinatario</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>Indirizzo di spedizione</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>Contatto di spedizione</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>Spedisci tramite</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>Il valore di giacenza bassa deve essere un numero intero, ad esempio 5.</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>L&apos;ordine d&apos;acquisto è inviato, ma il suo totale non è stato registrato come spesa: il suo ruolo non può usare Spese. Chieda a un utente con Spese di aggiungerla.</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>Esportazione dati</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>I dati verranno esportati in un file di testo con estensione CSV. Saranno delimitati da virgola o tabulazione, secondo la scelta nella finestra delle impostazioni. Dopo l&apos;esportazione potete aprire il file in Excel o in un altro programma a vostra scelta per visualizzarlo, stamparlo o usarlo come desiderate. </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Dati esportati correttamente nel file %1</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>Non è stato possibile leggere tutte le righe dal server del database, quindi non è stato scritto alcun file. Riprova.</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleziona...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>Seleziona la cartella di destinazione del backup</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Seleziona cartella...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>Seleziona EXE</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>File Exe (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Magazzino</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Vendite</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>Strumento di dump: mariadb-dump, fornito con il client MariaDB (funziona anche mysqldump). Viene proposto quello trovato nel PATH; digita o seleziona un altro percorso.</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>Percorso di mariadb-dump, ad es. /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>Lo strumento di dump &quot;%1&quot; non è un programma avviabile. Digita o seleziona il percorso di mariadb-dump (o mysqldump).</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>La cartella di backup &quot;%1&quot; non è una cartella esistente. Digitarne il percorso completo o selezionarla.</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>Impossibile avviare lo strumento di dump: %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>Lo strumento di dump si è arrestato inaspettatamente.</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>Lo strumento di dump è terminato con il codice di uscita %1.</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>Lo strumento di dump non ha scritto alcun file di backup.</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>Nessun database valido selezionato.</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>Database %1 «%2»: %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>Backup completato correttamente. Tutti i dati sono stati salvati in un file SQL. Per ripristinare il backup usate lo strumento MySQL Workbench, disponibile gratuitamente all&apos;indirizzo </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>Backup NON RIUSCITO. Questi database non sono stati salvati:</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>Il file di backup &quot;%1&quot; non ha potuto essere creato nuovo (ne esiste già uno con quel nome, o la cartella non è scrivibile). Riprovi.</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>Non è stato possibile creare la cartella dei plugin di accesso dello strumento di dump. Riprovare.</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>Generatore di codici a barre</translation>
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
        <translation>Impostazioni codici a barre</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Tipo di codice a barre</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Larghezza codice a barre</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Altezza codice a barre</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Spaziatura codici a barre</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>Modalità stampa</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>Modalità progettazione</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>Quantità da stampare</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Quantità per codice</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>Layout di stampa</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Righe per pagina</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Colonne per pagina</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>Valore codice a barre</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>Inserisci il codice prodotto o il valore del codice a barre</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome prodotto</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Inserisci il nome del prodotto</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>Inserisci il prezzo del prodotto</translation>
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
        <translation>Stampa nome</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>Stampa prezzo</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>Codice a barre per riga</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>Nome prodotto per riga</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>Prezzo per riga</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copia immagine</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;immagine del codice a barre è stata copiata negli appunti. Puoi incollarla in un documento Word o Excel o in qualsiasi altro programma, come Paint. L&apos;immagine può essere ridimensionata, ritagliata o modificata, e puoi creare il tuo foglio di codici a barre personalizzato da stampare.&lt;/p&gt; &lt;p&gt;Se passi alla modalità Stampa, puoi stampare in PDF con la stessa configurazione usata per progettare questa immagine.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>Generatore di codici a barre</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>L&apos;immagine del codice a barre è stata copiata e puoi incollarla in altri documenti o fogli di lavoro.</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>Il generatore crea le etichette con codice a barre per i valori inseriti nella casella di questa schermata. Verrà generato un file PDF con tutte le etichette. Salva questo file per la stampa. A questo scopo è necessario Adobe PDF Reader: installa un lettore PDF. Dopo la generazione, il caricamento del file può richiedere alcuni secondi. Puoi salvare il file in un&apos;altra posizione o semplicemente stamparlo. Dopo la stampa puoi usare questi codici a barre per gli articoli di magazzino. Lo scanner di codici a barre li leggerà e li invierà direttamente alla cassa. Con forbici o taglierina puoi ritagliare il foglio in singole etichette da applicare agli articoli.</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>Generatore di etichette con codice a barre</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>Inserisci uno o più valori di codice nella casella.</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>Impossibile scrivere il foglio di etichette in %1.</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>Impossibile leggere le righe di magazzino: %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>Modifica magazzino</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Dettagli prodotto</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Codice prodotto</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>Inserisci qui il codice prodotto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Digita qui il codice prodotto, il prodotto corrispondente verrà selezionato&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Aliquota d&apos;imposta</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>Sottoarticoli </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>Codice giacenza/Codice a barre</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Inserisci il codice a barre di questa giacenza di articoli. Un prodotto può avere più giacenze con codici a barre o codici diversi&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>Genera automaticamente codice giacenza</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>Impostazione pulsante cassa</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>Mostra come pulsante di cassa                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>Dettagli giacenza</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>SERVIZIO SENZA QUANTITÀ</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>Seleziona o aggiungi giacenza</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>Seleziona una giacenza esistente dall&apos;elenco a discesa o aggiungine una nuova</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>Costo unitario d&apos;acquisto *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Senza imposta</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>Con imposta</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>Prezzo di vendita *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>Sconto (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>Quantità *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Sottoquantità</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>Con data di scadenza</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>Nessuna scadenza</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>Fornitore*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Mostra altre opzioni</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Livello di riordino</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Se la quantità scende sotto questo livello, verrà generato automaticamente un nuovo ordine di acquisto&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantità di riordino</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Numero di lotto</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Inserisci se disponibile</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Ubicazione di magazzino</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>Aggiungi nuova giacenza</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Cerca il prodotto e premi Invio</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Senza %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Con %1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Aliquota %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Questa finestra consente di inserire nuove giacenze o aggiornare quelle esistenti dei prodotti.&lt;/p&gt; &lt;p&gt;Seleziona prima un prodotto digitando il codice o il nome, oppure usa la ricerca. Ogni prodotto può avere più giacenze. Seleziona dall&apos;elenco la giacenza da aggiornare, oppure scegli &lt;b&gt;&apos;Aggiungi nuovo&apos;&lt;/b&gt; per aggiungere una nuova giacenza. A ogni giacenza va assegnato un codice o codice a barre univoco. Inizialmente la prima giacenza riceve lo stesso codice del prodotto, ma può essere cambiato in qualsiasi momento. Un prodotto può avere più giacenze.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SUGGERIMENTO: TASTO INVIO&lt;/b&gt; Premere Invio in un campo modificabile equivale a premere il pulsante Aggiungi o Aggiorna.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>Aggiorna articolo di magazzino</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>Errore: il sistema non ha trovato alcun prodotto con codice ( %1 )</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NON TROVATO</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>Il codice %1 non è valido. Inserisci un codice valido da 1 a 50 caratteri.</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>Errore: il codice %1 esiste già per un&apos;altra giacenza. Scegli un altro codice.</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Errore: seleziona una data di scadenza valida.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>Errore: inserisci un prezzo di acquisto valido.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Errore: inserisci un prezzo di vendita valido.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>Errore: inserisci un valore numerico per la quantità.</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>Errore: la quantità non può essere negativa.</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>Inserisci un valore numerico per i sottoarticoli.</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>Errore: la sottoquantità non può essere negativa.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Inserisci un valore numerico per il livello di riordino.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>Errore: inserisci un valore numerico per la quantità di riordino.</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>Errore: sconto non valido. Inserisci un valore numerico da 0 a 99%199</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>Errore: seleziona un fornitore dall&apos;elenco o aggiungine uno nuovo.</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>Errore: seleziona prima un prodotto per codice o nome.</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>Giacenza con codice %1 aggiornata</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>Giacenza con codice %1 aggiunta</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>Errore durante l&apos;aggiunta o l&apos;aggiornamento della giacenza</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>Errore: la giacenza di %1 è cambiata nel frattempo ed è ora %2. Non è stato salvato nulla; controlla la quantità e aggiorna di nuovo.</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>Errore: la giacenza con codice %1 non esiste più. Non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>Inserisci un codice giacenza da 1 a 50 caratteri, oppure lascia che ne venga generato uno.</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>prezzo di acquisto</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>prezzo di vendita</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>quantità</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>sottoquantità</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>sconto</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>RESTO %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Punto vendita</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>Codice scanner</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>Indica se i codici scansionati arrivano al campo scanner [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>Output dello scanner o digita il codice e premi Invio per caricare</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>Prodotto selezionato</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>Prezzo personalizzato</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>Inserisci codice articolo</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>Inserisci un codice articolo [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>Sconto %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>Sconto in percentuale dell&apos;importo di riga</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Sconto</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>Sconto come importo sull&apos;intera riga</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Elimina articolo</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>Elimina la riga selezionata [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Sottoquantità</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Aggiungi articolo</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>Aggiungi l&apos;articolo alla vendita [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>IMPOSTA</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTALE</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGATO</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>DOVUTO</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>Rif.</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>Pulsanti prodotto</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>Mostra tutti i pulsanti prodotto [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>Pagina precedente [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>Pagina successiva [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>Dettagli fattura</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Numero fattura</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Data di invio</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Stato pagamento</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Aggiorna data e ora</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Spedizione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Spedisci tramite</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>Spedisci all&apos;indirizzo del cliente</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>NESSUN CLIENTE SELEZIONATO</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>E-mail al cliente...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>Ricerca fattura</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>Dettagli scontrino</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Numero scontrino</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>Cerca scontrino</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>Pagamenti in sospeso</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>Chiudi la schermata di vendita [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CHIUDI</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>Altre opzioni [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>ALTRO</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>Inizia una nuova vendita [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NUOVA</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>Stampa lo scontrino o la fattura [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>STAMPA</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>Scontrino o fattura in PDF [F4]</translation>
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
        <translation>Paga l&apos;importo dovuto e salva [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>PAGA DOVUTO</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>Salva il pagamento [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>Park the sale as a pending payment [F9]</source>
        <translation>Sospendi la vendita come pagamento in sospeso [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>PAGA DOPO</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>Modalità reso [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>RESO</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>Cerca giacenza [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>CERCA</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>Clienti [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>CLIENTI</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>Passa tra modalità scontrino e fattura</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>MODALITÀ
SCONTRINO</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODALITÀ</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>FATTURA DI VENDITA</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>SCONTRINO DI VENDITA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAGATO</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PAGATO PARZIALMENTE</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Numero di riferimento</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>IMPOSTA SULLE VENDITE</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>TOTALE %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>PAGATO %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>DOVUTO %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>Sconto %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Cerca il prodotto e premi Invio per selezionarlo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Impostazioni cassa&lt;/b&gt; Puoi aprire la finestra delle impostazioni con il pulsante Altre opzioni o premendo F1. Personalizzala in base al tuo uso e alle tue esigenze.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tastierino numerico a schermo&lt;/b&gt; Per le casse con touch screen è disponibile un tastierino numerico virtuale. Puoi mostrarlo facendo clic su Altro (F1) e poi su Mostra tastierino numerico a schermo.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tasti di scelta rapida della cassa&lt;/b&gt; Alla cassa, tasti diversi sono associati a funzioni diverse. Puoi vedere tutti i tasti di scelta rapida con il pulsante &lt;b&gt;Altro&lt;/b&gt; o F1 e poi &lt;b&gt;Mostra tasti di scelta rapida&lt;/b&gt;. Premendo &lt;b&gt;Ctrl+K&lt;/b&gt; si apre anche la guida nel visualizzatore PDF.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Pagamento rapido: &lt;/b&gt; Configura il pagamento rapido dalla finestra delle impostazioni o dal menu Strumenti.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Scanner di codici a barre: &lt;/b&gt;Se usi uno scanner di codici a barre, collegalo al computer o al dispositivo. La schermata di cassa acquisirà i codici letti dallo scanner. Configura lo scanner secondo le istruzioni nella finestra delle impostazioni di cassa. Se non usi uno scanner, puoi disattivarlo nelle impostazioni di cassa.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Selezione prodotti: &lt;/b&gt;Puoi selezionare i prodotti con i pulsanti con immagini sullo schermo o digitando il nome del prodotto nella casella di selezione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>Pagina %1 di %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>Pagina categorie %1 di %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>IMMAGINE NON
 TROVATA</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>NON USATO</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Disposizione pulsanti</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Disposizione e dimensione dei pulsanti prodotto&lt;/b&gt;&lt;br&gt;&lt;br&gt;Questi pulsanti sono completamente personalizzabili. Puoi mostrare o nascondere la scheda Pulsanti prodotto nella finestra delle impostazioni, alla voce Punto vendita. Puoi anche cambiare la dimensione dei pulsanti e aumentare o ridurre il numero di righe e colonne. Apri le impostazioni di cassa con il pulsante Altro o F1, poi con il pulsante Impostazioni cassa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>Inizializzazione del display cliente...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>Impossibile recuperare i dati dal magazzino</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>Errore durante la registrazione della transazione. Controlla la connessione al database delle vendite.</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>Impossibile aggiornare la giacenza di %1, quindi l&apos;articolo non è stato aggiunto. Controlla la connessione al database di magazzino.</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>Vendita di un articolo esaurito. Aggiorna la giacenza.</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>Questo articolo è esaurito</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>Questo articolo si può vendere solo intero. La sottoquantità deve essere 0.</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>La quantità richiesta non è disponibile. In giacenza ci sono %1 articoli e %2 sottoarticoli.</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>Inserisci un prezzo di vendita valido.</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>Inserisci lo sconto in % oppure come importo in %1, non entrambi.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>Sconto non valido. Inserisci uno sconto numerico da 0 a 99%199 (%).</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>Sconto non valido. Inserisci un valore di sconto valido. Esempio %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>La quantità non può essere negativa. Usa la modalità reso per gli articoli resi.</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>La sottoquantità non può essere negativa. Usa la modalità reso per gli articoli resi.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtà</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prezzo unitario</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>Sottoqtà</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Totale riga</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>Articolo esaurito</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>Questo articolo è esaurito. Vuoi procedere comunque con la vendita? Premi Sì per procedere e No per annullare.</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>Modalità fattura selezionata.</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>MODALITÀ
FATTURA</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>Modalità scontrino selezionata, modalità fattura disattivata.</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>Nessuna modifica, già salvato.</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>Non c&apos;è nessuna vendita da salvare.</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>Errore. Fattura non salvata.</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>Fattura salvata.</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>Cliente selezionato : </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Selezione cliente</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Selezione cliente: &lt;/b&gt;È stato selezionato un cliente. I dati del cliente verranno stampati sulla fattura o ricevuta di formato grande e salvati nel database.  Sugli scontrini piccoli verrà stampato il nome del cliente. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Come deselezionare?&lt;/b&gt; È un pulsante a commutazione: una volta premuto resta in quello stato (selezionato). Premilo di nuovo per deselezionare il cliente; il pulsante tornerà allo stato normale.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>Cliente deselezionato.</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>CLIENTE SELEZIONATO</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>Data e ora della fattura aggiornate</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>Data e ora dello scontrino aggiornate</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>Non c&apos;è nessuna vendita di cui aggiornare data e ora.</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Errore. Impossibile aggiornare la data e ora</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>Nessuna riga selezionata nella tabella delle vendite.</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>Quando si elimina un articolo già venduto, viene eseguita una transazione inversa: giacenza, totale complessivo, imposta e sconto vengono rettificati di conseguenza e l&apos;articolo viene ricaricato in magazzino.  Tillvane aggiorna il magazzino in tempo reale, quindi tutti questi passaggi sono necessari. Il sistema li esegue automaticamente in background. </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>Questa vendita è pagata e salvata, quindi le sue righe non si possono eliminare. Usa la modalità reso per gli articoli resi.</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>Questa riga non è più salvata; è stata rimossa da un&apos;altra cassa.</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>Nessuna giacenza trovata con codice %1, quindi l&apos;articolo non è stato eliminato.</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>Errore durante l&apos;eliminazione dell&apos;articolo</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Modalità reso</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ora il sistema è in modalità &lt;b&gt;Reso articoli&lt;/b&gt;. A ogni vendita gli articoli verranno ricaricati in magazzino e il totale verrà rettificato. Premi di nuovo per tornare alla modalità &lt;b&gt;Vendita normale&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;L&apos;articolo da rendere può essere selezionato con i pulsanti prodotto con immagini, digitando il nome del prodotto o inserendo il codice. Assicurati che quantità e sconti siano gli stessi impostati al momento della vendita. L&apos;articolo reso comparirà nel sistema come transazione negativa.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>Per rendere effettive le impostazioni, la cassa verrà riavviata ora.</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Guida rapida di Tillvane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tasti di scelta rapida &amp; guida rapida: &lt;/b&gt; Tillvane POS aprirà ora la guida rapida e i tasti di scelta rapida della cassa nel visualizzatore  PDF predefinito. Puoi stamparla come riferimento. Puoi aprire rapidamente lo stesso documento anche con la combinazione &lt;b&gt;Ctrl+K&lt;/b&gt;: premi insieme i tasti Ctrl e K.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>L&apos;importo pagato è inferiore all&apos;importo dovuto. Vuoi salvare comunque in questo stato?</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>Errore durante la registrazione dei dati di pagamento</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>Aggiunto ai pagamenti in sospeso</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>Pagato e salvato.</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Paga</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>La funzione Paga sostituisce l&apos;importo pagato attuale con l&apos;importo dovuto, completa e salva la vendita corrente. Se vuoi salvare  lo stato attuale con il valore attuale, premi invece il pulsante Salva.</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>Vuoi procedere con la funzione Paga? Premi Sì per procedere e No per annullare.</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>Chiudere la cassa?</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>Vuoi davvero chiudere la cassa?</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>Errore durante la lettura dei pagamenti in sospeso.</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>In sospeso (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>Niente da sospendere come pagamento. Crea prima una vendita.</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>La vendita non contiene articoli. Niente da sospendere come pagamento.</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Pagamento in sospeso</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La funzione &lt;b&gt;Paga dopo&lt;/b&gt; sospende la vendita corrente come pagamento in sospeso. È molto utile quando vuoi sospendere il pagamento di un cliente e servire intanto il cliente successivo. È utile anche in ristoranti e bar, dove il cliente ordina prima e paga dopo. Puoi sospendere ogni ordine come pagamento in sospeso e riaprirlo quando il cliente è pronto a pagare.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>Errore durante la creazione del pagamento in sospeso.</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>Riferimento pagamento</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>Pagamento_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>Questa vendita non è più in sospeso: l&apos;ha ripresa un&apos;altra cassa.</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>Errore durante il recupero del pagamento in sospeso. Controlla la connessione al database delle vendite.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Stampa in PDF</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>Modifica le impostazioni della stampante di cassa nella finestra delle impostazioni. Puoi passare a una stampante da ufficio o a una stampante per scontrini. Attualmente è configurata per stampare in un file PDF. Assicurati che Adobe Reader sia installato, è necessario per visualizzare lo scontrino PDF. Apri la finestra delle impostazioni con il pulsante Altro o F1 e poi Impostazioni.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Stampa secondaria in PDF</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>La stampante secondaria serve a stampare contemporaneamente su un&apos;altra stampante. Ogni volta che stampi uno scontrino, in base alle impostazioni, una seconda stampa viene inviata alla stampante secondaria. È utile nei ristoranti per stampare contemporaneamente sulla stampante della cucina. Modifica le impostazioni della stampante di cassa secondaria nella finestra delle impostazioni. Puoi passare a una stampante da ufficio o a una stampante per scontrini. Attualmente è configurata per stampare in un file PDF. Assicurati che Adobe Reader sia installato, è necessario per visualizzare lo scontrino PDF. Apri la finestra delle impostazioni con il pulsante Altro o F1 e poi Impostazioni.</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Direzione di stampa</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Impostazioni scontrino:&lt;/b&gt; Puoi modificare le impostazioni dello scontrino nella finestra delle impostazioni. Le impostazioni predefinite sono per carta da 3 pollici o 76,2 mm. Potrebbe essere necessario modificare anche le impostazioni della stampante termica. Assicurati di scegliere la modalità di stampa documento sulla stampante termica e non la stampa pagina per pagina. Tillvane stampa lo scontrino come documento. Apri la finestra delle impostazioni con il pulsante Altro e poi Impostazioni. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo sullo scontrino:&lt;/b&gt; Nelle impostazioni puoi anche scegliere se stampare il logo sullo scontrino piccolo e impostarne la dimensione.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Direzione di stampa dello scontrino:&lt;/b&gt; Puoi cambiare la direzione di stampa nella finestra delle impostazioni, alla voce Scontrino piccolo. Puoi scegliere &lt;b&gt;Capovolta&lt;/b&gt; o &lt;b&gt;Diritta&lt;/b&gt;. La scelta influisce sulla stampa e sul modo in cui lo scontrino esce dalla stampante.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>Stampa PDF</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Il file %1 è già aperto o bloccato. Chiudi questo file PDF e stampa di nuovo.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;E-mail al cliente: &lt;/b&gt; Il sistema genererà ora un documento PDF con un nome univoco. Aprirà inoltre il client di posta predefinito del computer con un messaggio pronto da inviare e il PDF allegato. Questa funzione è compatibile con Microsoft Outlook e molti altri client di posta. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Posizione dei PDF generati: &lt;/b&gt; Per impostazione predefinita i documenti PDF vengono generati nella cartella seguente.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>Nessun cliente selezionato.</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>Inizia prima una nuova fattura.</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>Inizia prima un nuovo scontrino.</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>Generazione file PDF...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>Avvio del client di posta...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>Vendita %1 non trovata.</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>Errore durante la lettura della vendita. Controlla la connessione al database delle vendite.</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>Non è una fattura valida.</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>Non è uno scontrino valido, ma una fattura.</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>Fattura in sospeso aperta</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>Pagamento in sospeso aperto</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>Fattura aperta</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>Lo scontrino di vendita è stato aperto.</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>Nessun prodotto trovato con il codice %1</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Inserisci codice</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Codice prodotto</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>Nessun prodotto selezionato. Selezionalo digitando il nome o inserendo il codice.</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>Altre casse hanno venduto dalla stessa giacenza nello stesso momento, quindi %1 non è stato aggiunto. Inseriscilo di nuovo.</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>Il prezzo di vendita non può essere inferiore a 0.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>Lo sconto deve essere compreso tra 0 e 100 %.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>Lo sconto deve essere compreso tra 0 e l&apos;importo della riga di %1 %2.</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>MODALITÀ RESO: gli articoli inseriti ora sono rimborsi. Premi F7 per terminarla.</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>La modalità reso è disattivata: gli articoli inseriti ora vengono venduti.</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>Nessuna giacenza trovata con il codice %1</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>Il codice di giacenza %1 non è valido.</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>Quantità non valida. Inserire una quantità numerica.</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>Sottounità non valide. Inserire un numero di sottounità.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Autorizzazione</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>Non si dispone dell&apos;autorizzazione per questa funzione. Contattare l&apos;AMMINISTRATORE di Tillvane e richiedere le autorizzazioni per la gestione vendite.</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>Nulla è cambiato dall&apos;ultimo salvataggio.</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>L&apos;importo pagato è inferiore all&apos;importo dovuto</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>Una riga richiede una quantità: inserire almeno un articolo o un sottoarticolo.</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>Una riga contiene al massimo %1 unità di %2.</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>I prezzi e gli importi di riga devono essere numeri inferiori a %1.</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>Le righe salvate di questa vendita ammontano a %1, non al totale da salvare. Ora sono mostrate le righe salvate: controllatele e salvate di nuovo.</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>RIMBORSO %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>Pagina %1 di %2+ </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>Pagina categorie %1 di %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>%1 non è stato eseguito: chiudere prima la finestra aperta.</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>Lo sconto vale per il prossimo articolo inserito; non modifica la riga selezionata. Per modificare quella riga, eliminarla e inserirla di nuovo con lo sconto.</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>Una riga contiene al massimo %1 sottounità.</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>Un prezzo digitato deve essere inferiore a %1.</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>Il clic non è stato eseguito: chiudere prima la finestra aperta.</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>La vendita %1 è pagata e salvata: la sua ricevuta si può stampare, e il prossimo articolo avvia una nuova vendita.</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>La vendita %1 è sospesa: il prossimo articolo avvia una nuova vendita.</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>La vendita %1 è ancora sospesa, quindi non è stato fatto nulla. Riprenderla dai pagamenti in sospeso per continuare.</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>Tel.: 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>prezzo di vendita</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>sconto</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>aliquota d&apos;imposta</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>La giacenza %1 non può essere venduta: %2 Correggila nel magazzino.</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Cancella tutto</translation>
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
        <translation>Calcolatrice</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>Informazioni sull&apos;azienda o attività</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nome azienda</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>Indirizzo azienda</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numero di telefono</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>Nome o ID del negozio</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ID terminale</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>Stampa i dati aziendali su report e fatture</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>Logo azienda</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>Percorso logo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>Dimensione logo</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>Stampa il logo aziendale su report e fatture</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>Dati di spedizione per gli ordini di acquisto</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Indirizzo di spedizione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Numero di contatto</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Seleziona immagine prodotto</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>File immagine (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>Database delle vendite</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>Nome database delle vendite</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>Numero progressivo iniziale di scontrini o fatture</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>Il numero progressivo riportato su scontrini o fatture partirà da questo numero.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Nome database</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>Il nome del database è vuoto. Inserisci un nome per il database delle vendite.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N. progressivo</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>Inserisci un valore numerico valido maggiore di zero per il numero progressivo.</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>Inserisci un valore numerico maggiore di zero per il numero progressivo.</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>Simbolo di valuta</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>Decimali della valuta (cifre dopo il separatore decimale)</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>Decimali degli importi finali alla cassa  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>Gli importi finali verranno arrotondati alla cassa secondo questa impostazione</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>Separatore decimale e delle migliaia</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>Seleziona formattazione lingua</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>Il separatore decimale e quello delle migliaia cambiano secondo la lingua e il paese. Seleziona dall&apos;elenco seguente la formattazione della lingua per importi e quantità.</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>L&apos;IMPORTO DI ESEMPIO 12345678.32 VERRÀ MOSTRATO COME %1 </translation>
    </message>
    <message>
        <source>AnyLanguage</source>
        <translation>Qualsiasi lingua</translation>
    </message>
    <message>
        <source>English/UnitedStates</source>
        <translation>Inglese/Stati Uniti</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abcaso</translation>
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
        <translation>Albanese</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amarico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armeno</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamese</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Aymara</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaigiano</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Baschiro</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basco</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalese</translation>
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
        <translation>Bretone</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgaro</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmano</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Bielorusso</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalano</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Cinese</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croato</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estone</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Faroese</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Figiano</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <source>WesternFrisian</source>
        <translation>Frisone occidentale</translation>
    </message>
    <message>
        <source>Gaelic</source>
        <translation>Gaelico</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galiziano</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Greenlandic</source>
        <translation>Groenlandese</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>Guaraní</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Gujarati</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandese</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesiano</translation>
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
        <translation>Irlandese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Giavanese</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>Kashmiri</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazako</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Kirghiso</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Curdo</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>Kirundi</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Lao</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latino</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettone</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedone</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malgascio</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malese</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltese</translation>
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
        <translation>Marshallese</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongolo</translation>
    </message>
    <message>
        <source>NauruLanguage</source>
        <translation>Nauruano</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalese</translation>
    </message>
    <message>
        <source>NorwegianBokmal</source>
        <translation>Norvegese bokmål</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Occitano</translation>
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
        <translation>Persiano</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portoghese</translation>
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
        <translation>Romancio</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>Samoano</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>Sango</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Sanscrito</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbo</translation>
    </message>
    <message>
        <source>Ossetic</source>
        <translation>Osseto</translation>
    </message>
    <message>
        <source>SouthernSotho</source>
        <translation>Sotho del sud</translation>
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
        <translation>Singalese</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Swati</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovacco</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Sloveno</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somalo</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Sundanese</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Sardo</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tagico</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tataro</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetano</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrino</translation>
    </message>
    <message>
        <source>Tongan</source>
        <translation>Tongano</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>Turkmeno</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Tahitiano</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Uiguro</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbeko</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>Volapük</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallese</translation>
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
        <translation>Norvegese nynorsk</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosniaco</translation>
    </message>
    <message>
        <source>Divehi</source>
        <translation>Divehi</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Mannese</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornico</translation>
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
        <translation>Siriaco</translation>
    </message>
    <message>
        <source>Blin</source>
        <translation>Blin</translation>
    </message>
    <message>
        <source>Geez</source>
        <translation>Ge’ez</translation>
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
        <translation>Friulano</translation>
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
        <translation>Hawaiano</translation>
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
        <translation>Filippino</translation>
    </message>
    <message>
        <source>SwissGerman</source>
        <translation>Tedesco svizzero</translation>
    </message>
    <message>
        <source>SichuanYi</source>
        <translation>Yi del Sichuan</translation>
    </message>
    <message>
        <source>Kpelle</source>
        <translation>Kpelle</translation>
    </message>
    <message>
        <source>LowGerman</source>
        <translation>Basso tedesco</translation>
    </message>
    <message>
        <source>SouthNdebele</source>
        <translation>Ndebele del sud</translation>
    </message>
    <message>
        <source>NorthernSotho</source>
        <translation>Sotho del nord</translation>
    </message>
    <message>
        <source>NorthernSami</source>
        <translation>Sami del nord</translation>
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
        <translation>Ndebele del nord</translation>
    </message>
    <message>
        <source>Rombo</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Tachelhit</source>
        <translation>Tashelhit</translation>
    </message>
    <message>
        <source>Kabyle</source>
        <translation>Cabilo</translation>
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
        <translation>Creolo mauriziano</translation>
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
        <translation>Capoverdiano</translation>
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
        <translation>Coloniese</translation>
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
        <translation>Koyra chiini</translation>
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
        <translation>Tamazight dell&apos;Atlante centrale</translation>
    </message>
    <message>
        <source>KoyraboroSenni</source>
        <translation>Koyraboro senni</translation>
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
        <translation>Avaro</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Ceceno</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Slavo ecclesiastico</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Ciuvascio</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>Cree</translation>
    </message>
    <message>
        <source>Haitian</source>
        <translation>Haitiano</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>Herero</translation>
    </message>
    <message>
        <source>HiriMotu</source>
        <translation>Hiri motu</translation>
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
        <translation>Limburghese</translation>
    </message>
    <message>
        <source>LubaKatanga</source>
        <translation>Luba-katanga</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Lussemburghese</translation>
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
        <translation>Vallone</translation>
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
        <translation>Makhuwa-meetto</translation>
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
        <translation>Sacha</translation>
    </message>
    <message>
        <source>Sangu</source>
        <translation>Sangu</translation>
    </message>
    <message>
        <source>CongoSwahili</source>
        <translation>Swahili del Congo</translation>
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
        <translation>Avestico</translation>
    </message>
    <message>
        <source>Asturian</source>
        <translation>Asturiano</translation>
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
        <translation>Aragonese</translation>
    </message>
    <message>
        <source>Akkadian</source>
        <translation>Accadico</translation>
    </message>
    <message>
        <source>AncientEgyptian</source>
        <translation>Egiziano antico</translation>
    </message>
    <message>
        <source>AncientGreek</source>
        <translation>Greco antico</translation>
    </message>
    <message>
        <source>Aramaic</source>
        <translation>Aramaico</translation>
    </message>
    <message>
        <source>Balinese</source>
        <translation>Balinese</translation>
    </message>
    <message>
        <source>Bamun</source>
        <translation>Bamun</translation>
    </message>
    <message>
        <source>BatakToba</source>
        <translation>Batak toba</translation>
    </message>
    <message>
        <source>Buginese</source>
        <translation>Bugi</translation>
    </message>
    <message>
        <source>Buhid</source>
        <translation>Buhid</translation>
    </message>
    <message>
        <source>Carian</source>
        <translation>Cario</translation>
    </message>
    <message>
        <source>Chakma</source>
        <translation>Chakma</translation>
    </message>
    <message>
        <source>ClassicalMandaic</source>
        <translation>Mandaico classico</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Copto</translation>
    </message>
    <message>
        <source>Dogri</source>
        <translation>Dogri</translation>
    </message>
    <message>
        <source>EasternCham</source>
        <translation>Cham orientale</translation>
    </message>
    <message>
        <source>EasternKayah</source>
        <translation>Kayah orientale</translation>
    </message>
    <message>
        <source>Etruscan</source>
        <translation>Etrusco</translation>
    </message>
    <message>
        <source>Gothic</source>
        <translation>Gotico</translation>
    </message>
    <message>
        <source>Hanunoo</source>
        <translation>Hanunoo</translation>
    </message>
    <message>
        <source>Ingush</source>
        <translation>Inguscio</translation>
    </message>
    <message>
        <source>LargeFloweryMiao</source>
        <translation>Miao a grandi fiori</translation>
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
        <translation>Luba-lulua</translation>
    </message>
    <message>
        <source>Lycian</source>
        <translation>Licio</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lidio</translation>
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
        <translation>Meroitico</translation>
    </message>
    <message>
        <source>NorthernThai</source>
        <translation>Thai del nord</translation>
    </message>
    <message>
        <source>OldIrish</source>
        <translation>Irlandese antico</translation>
    </message>
    <message>
        <source>OldNorse</source>
        <translation>Norreno</translation>
    </message>
    <message>
        <source>OldPersian</source>
        <translation>Persiano antico</translation>
    </message>
    <message>
        <source>OldTurkish</source>
        <translation>Turco antico</translation>
    </message>
    <message>
        <source>Pahlavi</source>
        <translation>Pahlavi</translation>
    </message>
    <message>
        <source>Parthian</source>
        <translation>Partico</translation>
    </message>
    <message>
        <source>Phoenician</source>
        <translation>Fenicio</translation>
    </message>
    <message>
        <source>PrakritLanguage</source>
        <translation>Pracrito</translation>
    </message>
    <message>
        <source>Rejang</source>
        <translation>Rejang</translation>
    </message>
    <message>
        <source>Sabaean</source>
        <translation>Sabeo</translation>
    </message>
    <message>
        <source>Samaritan</source>
        <translation>Samaritano</translation>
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
        <translation>Tai dam</translation>
    </message>
    <message>
        <source>TaiNua</source>
        <translation>Tai nüa</translation>
    </message>
    <message>
        <source>Ugaritic</source>
        <translation>Ugaritico</translation>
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
        <translation>Tamazight marocchino standard</translation>
    </message>
    <message>
        <source>Sub currency digits must be a whole number of 1 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>I decimali della valuta devono essere un numero intero pari o superiore a 1, ad esempio 2; &quot;%1&quot; non lo è.</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>I decimali degli importi finali devono essere un numero intero pari o superiore a 0, ad esempio 2; &quot;%1&quot; non lo è.</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Impostazioni valuta</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos; non è un nome di database valido. Un nome di database contiene da 1 a 64 caratteri tra le lettere da A a Z e da a a z, le cifre da 0 a 9 e &apos;_&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>Impossibile connettersi a &apos;%1&apos;</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> Assicurati che il server MySql sia in esecuzione. Seleziona un database valido per questa versione o creane uno nuovo.</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>Il primo numero di scontrino &apos;%1&apos; non è valido. Inserisci un numero intero composto solo da cifre, non superiore a %2.</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>Impossibile leggere lo script di creazione del database.</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>Aggiornamento del database delle vendite</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>Il database delle vendite attivo è stato aggiornato.</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>Aggiornamento del database</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>Il database di magazzino selezionato verrà aggiornato all&apos;ultima versione; l&apos;operazione può richiedere diversi minuti a seconda delle dimensioni del database.</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>Il database delle vendite selezionato verrà aggiornato all&apos;ultima versione; l&apos;operazione può richiedere diversi minuti a seconda delle dimensioni del database.</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>Aggiornamento del database principale</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>Il database principale di magazzino è stato aggiornato. Questa versione introduce una nuova funzione: nella finestra Utenti puoi impostare le domande di sicurezza per l&apos;utente ADMINISTRATOR. Ti aiuteranno ad accedere in caso di password dimenticata. Imposta ora le domande di sicurezza.</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>Il database principale di magazzino è stato aggiornato. Abbiamo aggiunto il campo stato del pagamento all&apos;ordine di acquisto. Controlla i tuoi ordini di acquisto e aggiorna i campi stato del pagamento e importo pagato. </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>Le password di questi utenti non hanno potuto essere riprese: %1. Non possono accedere finché un utente ADMINISTRATOR non imposta per ciascuno una nuova password nella finestra Utenti. La password di un utente ADMINISTRATOR può essere impostata nella schermata di accesso (&quot;Imposta password amministratore...&quot;) da chi digita un accesso al server di database che può scrivere in questo database.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos; non è un database valido per questa versione. Seleziona un database valido per questa versione o creane uno nuovo.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>Il server del database è in esecuzione, ma ha rifiutato &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>Il database non è più alla versione %1: un altro programma potrebbe averlo aggiornato nel frattempo.</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>Le categorie e le aliquote d&apos;imposta delle righe vendute vengono lette dal database di magazzino dei loro prodotti.</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>Scegli come attivo il database di magazzino a cui appartengono queste vendite, poi riapri questo database delle vendite.</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>Nessun database di magazzino è scelto.</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>Il server non contiene alcun database di magazzino &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>Il database di magazzino &apos;%1&apos; non contiene nessuno dei prodotti venduti.</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>Aggiornamento del database &apos;%1&apos;: passo %2 di %3, da %4 a %5. Attendere...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>Il database è in fase di aggiornamento.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>Impossibile aggiornare il database &apos;%1&apos;: il passo %2 di %3, da %4 a %5, non è riuscito: %6

Il database resta alla versione %4 e non può essere usato da questa versione del programma. Nulla del passo fallito conta: viene eseguito di nuovo dall&apos;inizio alla prossima apertura del database.</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>Impossibile calcolare l&apos;hash di una password.</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>Vendite salvate senza ora: %1. Ora portano l&apos;ora %2, fuori da ogni periodo richiesto dai report, come prima.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e altri %2</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>Utenti il cui ruolo questa versione non conosceva: %1. Ogni ruolo di questo tipo è conservato con il proprio nome e non può usare alcun modulo: i suoi utenti possono accedere ma non usare nulla finché un utente ADMINISTRATOR non assegna al ruolo i suoi moduli in Gestione ruoli. I ruoli e i loro utenti: %2.</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>Ordini di acquisto il cui stato questa versione non conosceva: %1. Ora sono bozze, che non cambiano alcuna scorta: controllateli e impostatene lo stato. Gli ordini e i loro stati precedenti: %2.</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>Nessun prezzo senza imposta dà %1 con imposta al %2 %: verrà addebitato %3.</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>Nessuna e-mail è stata preparata: l&apos;indirizzo o l&apos;oggetto contiene un a capo. Correggere l&apos;indirizzo e-mail.</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>Nessun programma di posta ha aperto l&apos;e-mail. La sua bozza, con il PDF allegato, è stata scritta in %1: aprila con il tuo programma di posta.</translation>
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
        <translation>Non mostrare più questo messaggio      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>GESTIONE SPESE</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Aggiungi nuova...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Mostra o nascondi ricerca</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>Data spesa   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Spese</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Attiva l&apos;ordinamento della tabella</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>IMPORTO</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIZIONE</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Elimina spesa</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>Vuoi davvero eliminare %1 spesa/e selezionata/e?</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>Impossibile eliminare %1 delle %2 spese selezionate.</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>REPORT SPESE</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>Una spesa non può essere negativa: inserire l&apos;importo speso, 0 o più.</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>Una spesa deve essere inferiore a %1.</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>Impostazioni internazionali</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Formato data</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato ora</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>Lingua dell&apos;interfaccia</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>Delimitatore dati per importazione ed esportazione</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>Delimitatore dati dei file CSV</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>Ridimensionamento (dimensione del testo e degli altri elementi dell&apos;interfaccia)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>Tema di visualizzazione</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema scuro</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Tema chiaro</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>Nessun tema</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>Modalità sottoarticoli</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>Attiva questa opzione se vuoi vendere e gestire sottoquantità. È utile per vendere a frazioni, ad esempio 500g da una confezione da 1000g, o una bottiglia da una confezione da sei.</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>Attiva modalità sottoarticoli     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> Che cos&apos;è? </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>Ricerca con completamento automatico</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>I risultati iniziano con il termine cercato</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>I risultati contengono il termine cercato</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgola</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto e virgola</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulazione</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 ore</translation>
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
        <translation>Cambio lingua</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>L&apos;impostazione della lingua è cambiata.  Per rendere effettive le modifiche, Tillvane verrà riavviato ora. Premi Sì per il riavvio automatico o No per riavviare manualmente più tardi.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Ridimensionamento</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>La modalità di ridimensionamento è cambiata. Per rendere effettive le modifiche, Tillvane verrà riavviato ora. Premi Sì per il riavvio automatico o No per riavviare manualmente più tardi.</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Il fattore di ridimensionamento è cambiato. Per rendere effettive le modifiche, Tillvane verrà riavviato ora. Premi Sì per il riavvio automatico o No per riavviare manualmente più tardi.</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>Guida sottoarticoli</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Questa modalità è utile quando serve un controllo preciso delle quantità vendute. Attivala se vuoi vendere sottoquantità.&lt;/p&gt; &lt;p&gt;Ad esempio, aggiungi come prodotto una confezione da 12 bottiglie di cola e vuoi vendere sia le bottiglie singole sia la confezione da 12. Se questa modalità è  attiva, il prezzo di una bottiglia viene calcolato automaticamente e il sistema ti permette di inserire il numero di bottiglie come sottoquantità. &lt;/p&gt; &lt;p&gt;Un altro esempio sono gli articoli il cui prezzo si calcola a peso. Puoi inserire nel sistema il  prezzo di 1Kg di zucchero. Se questa modalità è attiva, il sistema calcolerà automaticamente il prezzo dello zucchero in  grammi.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Utente corrente&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Nome azienda&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ID negozio&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Simbolo di valuta&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Nome imposta sulle vendite&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ID terminale&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>Panoramica magazzino</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Totale fornitori&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Totale prodotti&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Totale articoli in magazzino&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Valore d&apos;acquisto del magazzino&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Totale clienti&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Totale ordini di acquisto&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>Panoramica vendite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Vendite di oggi&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Vendite di ieri&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Vendite ultimi 7 giorni&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Accesso rapido</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>Aggiungi prodotti</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>Aggiungi a magazzino</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utenti</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Fornitori</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>NON IMPOSTATO</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NON DISPONIBILE</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>Autorizzazione del modulo</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>Non si dispone dell&apos;autorizzazione per i report di sistema. Contattare l&apos;AMMINISTRATORE di Tillvane e richiedere le autorizzazioni per la gestione dei report.</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>Opzioni di esportazione del magazzino</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>Indica se esportare i prezzi di acquisto e di vendita con o senza imposta</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Prezzo di acquisto</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>Con imposta</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Senza imposta</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>Indica se esportare i prezzi di acquisto e di vendita con o senza %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Con %1</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Senza %1</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>IMPORTAZIONE E AGGIORNAMENTO DI PRODOTTI, MAGAZZINO O GIACENZE</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>PASSO 1                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>Genera un modello CSV (separato da virgole) o un file di esempio con i pulsanti seguenti.</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>Genera file CSV di esempio per l&apos;importazione</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>Genera modello di importazione/aggiornamento</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>PASSO 2</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>Apri il modello generato al PASSO 1 in Excel o in un altro programma a tua scelta. Compila le informazioni e salvalo come file CSV (testo semplice senza formattazione). Dovresti poterlo aprire anche con Blocco note o un altro editor di testo. Nota che solo due colonne sono obbligatorie: categoria e nome prodotto. Completa le altre informazioni secondo le tue esigenze. Se esistono già prodotti e giacenze con il codice prodotto e il codice giacenza indicati, verranno aggiornati. Altrimenti verranno aggiunti nuovi prodotti e giacenze.</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>PASSO 3</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>Apri il file salvato al PASSO 2 con il pulsante Importa. Tutti i dati verranno aggiunti o aggiornati</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>Importa file CSV</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>Apri impostazioni del delimitatore CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>Formato del file di importazione</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Questo strumento importa dati esistenti da un foglio di calcolo in formato &lt;b&gt;CSV&lt;/b&gt; e aggiorna prodotti e magazzino.&lt;/p&gt;&lt;p&gt;Inserisci i dati nel file secondo le tue esigenze e ciò che hai a disposizione. Solo due campi sono obbligatori: &lt;b&gt;categoria&lt;/b&gt; e &lt;b&gt;nome prodotto&lt;/b&gt;. Se non viene indicato un codice prodotto, ne verrà assegnato uno nuovo automaticamente; lo stesso vale per il codice giacenza: senza codice giacenza ne verrà generato uno nuovo e assegnato alla giacenza. Se il codice viene indicato (sia per il prodotto sia per la giacenza) ed esiste già nel sistema, i dati esistenti di prodotto e giacenza verranno aggiornati.&lt;/p&gt;&lt;p&gt;Per i prezzi di vendita e di acquisto ci sono due colonne: una per i prezzi &lt;b&gt;comprensivi di %1&lt;/b&gt; e l&apos;altra per i prezzi &lt;b&gt;con %1&lt;/b&gt;. Non è necessario compilarle entrambe. Compila la colonna con i prezzi con %1 o senza %1, quella disponibile e adatta alle tue esigenze, e lascia vuota l&apos;altra.&lt;/p&gt;&lt;p&gt;Nella colonna &lt;b&gt;servizio&lt;/b&gt; inserisci y o n; lo stesso vale per la colonna &lt;b&gt;stampa nome unità&lt;/b&gt; se vuoi stampare il nome dell&apos;unità del prodotto sugli scontrini.&lt;/p&gt;&lt;p&gt;Il sistema completerà le altre informazioni con i valori predefiniti. Puoi anche generare un file CSV di esempio con alcuni dati e sperimentare con lo strumento di importazione.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>Importa magazzino</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>File di dati (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Impossibile aprire il file %1: %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Importazione avviata. Attendere...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un lettore di codici a barre alla cassa legge il &lt;b&gt;codice di magazzino&lt;/b&gt;: inserite il codice a barre stampato sulla merce (il suo EAN o UPC) nella colonna &lt;b&gt;codice di magazzino&lt;/b&gt;. Un codice prodotto scansionato alla cassa non trova alcun articolo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;I numeri si scrivono come li scrive l&apos;esportazione: con &lt;b&gt;%1&lt;/b&gt; come separatore decimale e senza separatori delle migliaia, per esempio &lt;b&gt;%2&lt;/b&gt;. Una riga con un numero in qualsiasi altra forma viene rifiutata ed elencata nel registro. Un valore che contiene il delimitatore, una virgoletta o un a capo viene messo tra virgolette doppie, e ogni virgoletta al suo interno viene raddoppiata.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;CSV sta per &lt;b&gt;valori separati da virgola&lt;/b&gt;; normalmente la virgola(,) fa da delimitatore. In Tillvane puoi scegliere come  delimitatore la virgola(,), il punto e virgola (;) o la (Tabulazione). Puoi cambiarlo nella finestra delle impostazioni, alla voce Generale. &lt;/p&gt; &lt;p&gt;Con le impostazioni attuali il delimitatore è &lt;b&gt;%1&lt;/b&gt; . Il file da importare deve quindi avere i valori separati dal delimitatore &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;Il numero di colonne del file CSV dipende dall&apos;attivazione della &lt;b&gt;Modalità sottoarticoli&lt;/b&gt; nella pagina Generale delle impostazioni. Con la selezione attuale  il file CSV deve avere &lt;b&gt;%3&lt;/b&gt; colonne; viene letto anche un file di %4 colonne, scritto da una cassa con l&apos;altra impostazione. Assicurati che il file da importare rispetti queste regole, altrimenti le righe che non le rispettano vengono rifiutate ed elencate nel registro. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>Gestisci magazzino</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>GESTIONE MAGAZZINO</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Mostra o nascondi ricerca</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome prodotto</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Codice giacenza</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Codice prodotto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicazione</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Numero di lotto</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>Data di scadenza    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Magazzino</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Attiva l&apos;ordinamento della tabella</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Mostra immagine</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Aggiungi nuova...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>Sposta...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  Genera codici a barre  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Ubicazione di magazzino</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Sottoquantità</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>Costo unitario d&apos;acquisto</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Prezzo di vendita senza %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Sconto</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Livello di riordino</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantità di riordino</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>SELEZIONA UNA RIGA E FAI DOPPIO CLIC O PREMI IL PULSANTE SELEZIONA.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Modifica articolo</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>Nessun articolo selezionato. Seleziona dalla tabella sopra</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Elimina articolo</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>Elimina articolo di magazzino</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>Vuoi davvero eliminare %1 articolo/i di giacenza selezionato/i?</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>Impossibile eliminare %1 degli articoli di giacenza selezionati.</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NON TROVATO</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Mostra o nascondi colonne</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Mostra o nascondi colonne&lt;/b&gt; Facendo clic con il tasto destro in un punto qualsiasi della tabella compare un menu contestuale. Con questo menu puoi mostrare o nascondere facilmente le colonne per una migliore leggibilità&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>REPORT MAGAZZINO</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>CERCA GIACENZA</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 deve essere un numero intero da %2 a %3.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1 deve essere un numero intero pari o superiore a %2.</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>Le etichette non entrano in larghezza: %1 colonne da %2 pixel richiedono %3 pixel, la pagina è larga %4 pixel.</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>Le etichette non entrano in altezza: %1 righe da %2 pixel richiedono %3 pixel, la pagina è alta %4 pixel.</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Larghezza codice a barre</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Altezza codice a barre</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Spaziatura codici a barre</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Quantità per codice</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Righe per pagina</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Colonne per pagina</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%1 codici da %2 etichette ciascuno fanno %3 etichette; se ne possono stampare al massimo %4 alla volta.</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>L&apos;altezza del codice a barre deve essere superiore a %1 per lasciare spazio al simbolo sotto le righe di nome e prezzo.</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>Mostra e nascondi colonne...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Seleziona tutte le colonne da mostrare</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Mostra/nascondi colonne</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Mostra immagine</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>Server MySQL</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>Impostazioni di connessione...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Inserisci il nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Password dimenticata?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>Cambia database principale di magazzino...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Guida...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;Con il pulsante a sinistra puoi cambiare il database principale di magazzino attualmente attivo. Il database di magazzino è il database principale su cui vengono verificate le credenziali di accesso. Premendo il pulsante a sinistra verrà mostrata un&apos;altra finestra, in cui potrai selezionare un altro database di magazzino Tillvane esistente sul server di database, sul tuo PC, su un altro PC della rete o perfino nel cloud..&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>Recupero password</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>Inserisci il tuo nome utente</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>Questo utente non esiste nel sistema.</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>Contatta l&apos;utente ADMINISTRATOR di Tillvane per reimpostare la password. Solo l&apos;utente ADMINISTRATOR può modificare o reimpostare la password degli utenti.</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>Ti verrà chiesto di rispondere alle domande di sicurezza impostate alla creazione dell&apos;utente. Se la verifica riesce, accederai al sistema.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>Inserire un nome utente e una password validi</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>Accesso non riuscito. Riprovare</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>Impossibile leggere gli utenti dal database dell&apos;inventario. Controllare il server del database</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>Imposta password amministratore...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>Imposta password amministratore</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>Il nome di accesso dell&apos;utente ADMINISTRATOR e, due volte, la nuova password.</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Nome di accesso</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Ripeti password</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>Impostare la password di un utente ADMINISTRATOR richiede un accesso al server di database che può scrivere nel database di inventario.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>Nessun dato fornito. Inserisci dati validi.</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>La password non corrisponde a &apos;Ripeti password&apos;. Controlla il valore.</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>La nuova password è impostata. Acceda con essa.</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>Il database di inventario non ha alcun utente ADMINISTRATOR con questo nome di accesso. Nulla è stato modificato.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>Questo accesso al server di database non può scrivere nel database di inventario. Nulla è stato modificato.</translation>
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
        <translation>&amp;Utente</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>&amp;Prodotti</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>Ac&amp;quisti</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>&amp;Vendite</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Magazzino</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>&amp;Spese</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Report</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>Barra degli strumenti principale</translation>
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
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Magazzino</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Acquisti</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Spese</translation>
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
        <translation>Navigatore</translation>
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
        <translation>Punto vendita</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Gestione prodotti</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>Gestione magazzino</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>Gestione acquisti</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>Gestione vendite</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>Gestione spese</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>Database di magazzino

STATO : SPENTO</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>Database delle vendite

STATO : SPENTO</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>&amp;Accedi...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>&amp;Disconnetti</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Home</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>Gestisci &amp;utenti...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>Gestisci &amp;ruoli...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>&amp;Avvia cassa...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>Avvia cassa</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>&amp;Gestisci prodotti</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>&amp;Aggiungi nuovo prodotto...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>&amp;Gestisci acquisti</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>&amp;Aggiungi nuovo ordine di acquisto</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>Gestisci vendite</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>&amp;Gestisci magazzino</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>&amp;Aggiungi nuovo lotto...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>&amp;Importa magazzino...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>&amp;Esporta magazzino...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>Gestisci &amp;spese...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>&amp;Aggiungi spesa</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>Gestione &amp;report</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Generatore di codici a barre</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>Gestisci &amp;categorie...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>Gestisci &amp;fornitori...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>Gestisci clien&amp;ti...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Impostazioni...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Backup...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>&amp;Database...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>Server &amp;MySQL...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>Impostazioni pagamento &amp;rapido...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>&amp;Nascondi navigatore</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>&amp;Mostra navigatore</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>Tema &amp;chiaro</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>Tema &amp;scuro</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>&amp;Nessun tema</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>A&amp;ssistenza...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>&amp;Manuale utente...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>&amp;Tutorial...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>Informazioni su &amp;Tillvane...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>Inizializzazione impostazioni...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Accesso/Disconnessione</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>Nessun database di magazzino attivo. Crea un nuovo database o seleziona un database esistente dall&apos;opzione &quot;Database&quot;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;L&apos;accesso è momentaneamente disattivato perché non esiste alcun utente &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt;. Aggiungi un utente &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; dalla finestra &lt;b&gt;Utenti&lt;/b&gt; per attivare questa funzione.</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>Database di magazzino

STATO : ACCESO</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>Database delle vendite

STATO : ACCESO</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>Cambia &amp;database...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>Scegliere un altro database di inventario con l&apos;accesso al server di database</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>Le impostazioni di questo computer ripartono da zero, ma il server di database contiene i database di un negozio. Le impostazioni del primo avvio richiedono un accesso al server di database; senza di esso, acceda come utente del negozio.</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>Primo avvio</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>Benvenuto in Tillvane Network. Questo è il suo primo avvio su questo computer.

Le impostazioni si aprono ora alla pagina del server di database: inserisca indirizzo e accesso del server (Connessione al server...), poi crei o scelga i database di inventario e di vendita (Gestisci database...). Le altre impostazioni possono attendere.

Dopo, il programma chiede il suo primo utente ADMINISTRATOR, che poi accede.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>Su questo computer non è scelto alcun database di inventario, e il server di database %1, porta %2 non è raggiungibile. Si assicuri che sia in funzione, o correggere le impostazioni di connessione.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>Su questo computer non è scelto alcun database di inventario, e il server di database contiene i database di un negozio. Scelga il database di inventario con l&apos;accesso al server di database.</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>Questo database di inventario ha appena ricevuto il suo primo utente ADMINISTRATOR: il programma si apre dopo che quell&apos;ADMINISTRATOR ha effettuato l&apos;accesso una volta.</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>Il database di inventario %1 non ha alcun utente ADMINISTRATOR, ma contiene i dati di un negozio o il server di database contiene altri database di inventario. Creare il suo primo utente ADMINISTRATOR richiede un accesso al server di database che possa scriverci; &quot;Cambia database...&quot; nel menu Utente ne sceglie un altro.</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>Gestisci categorie</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>&amp;Salva come PDF</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;sporta</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>Categorie di prodotti</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>Categorie di spesa</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>CATEGORIE DI PRODOTTI</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>CATEGORIE DI SPESA</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>Impossibile aggiungere la categoria.</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>Impossibile rinominare la categoria.</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>Impossibile eliminare la categoria.</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>La categoria non può essere eliminata perché nel sistema esistono record per questa categoria</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>La categoria esiste già nel sistema</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 è troppo lungo: al massimo %2 caratteri.</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>Gestisci clienti</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Filtra per nome, indirizzo, e-mail o contatto</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Filtra risultati</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Attiva l&apos;ordinamento della tabella</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Il nome</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>L&apos;indirizzo</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>L&apos;e-mail</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>Il numero di contatto</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>Impossibile importare %n riga.</numerusform>
            <numerusform>Impossibile importare %n righe.</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>FAI DOPPIO CLIC SU UNA RIGA O USA IL PULSANTE SELEZIONA</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID cliente</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Numero di contatto</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>Impossibile aggiungere il cliente.</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>Impossibile aggiornare il cliente.</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>Impossibile eliminare il cliente.</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>REPORT CLIENTI</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Importazione clienti</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Nel passaggio successivo ti verrà chiesto il file CSV con i dati dei clienti. Il file deve avere esattamente lo stesso formato generato dalla funzione di esportazione dei dati clienti. Puoi usarlo per aggiornare i dati dei clienti esistenti o aggiungere nuovi clienti al sistema.&lt;p&gt; &lt;p&gt;&lt;b&gt;Modello di importazione:&lt;/b&gt; Per ottenere un modello di importazione, esporta prima i dati dei clienti in un file CSV. Lo stesso formato verrà usato per importare i dati dei clienti.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>File di dati (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Importazione avviata. Attendere...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>Elaborazione del record %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Riga non valida all&apos;indice %1</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Importa/aggiorna</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>Righe dopo l&apos;intestazione: %1.</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>Crea database</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>Database di magazzino attivo</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>Nessun database di magazzino selezionato</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>Seleziona un database di magazzino esistente</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>Crea nuovo database di magazzino</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>Database di magazzino </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>Database delle vendite attivo</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>Nessun database delle vendite selezionato</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>Seleziona un database delle vendite esistente</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>Crea nuovo database delle vendite</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    Database delle vendite     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>Server MySql...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>Un nome di database può contenere solo le lettere da A a Z e da a a z, le cifre da 0 a 9 e il trattino basso, e al massimo 64 caratteri.</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>Cambia database</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>Nessun database delle vendite attivo</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>Nessun database di magazzino attivo</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In questa finestra puoi creare nuovi database di &lt;b&gt;magazzino&lt;/b&gt; e delle &lt;b&gt;vendite&lt;/b&gt;, o scegliere quelli esistenti dagli elenchi.&lt;/p&gt;&lt;p&gt;Più computer e tablet con Tillvane Network possono condividere un server MySQL e lavorare sugli stessi database.&lt;/p&gt;&lt;p&gt;Il server MySQL è gratuito. Può funzionare su questo computer, su un computer dedicato della tua rete o nel cloud.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>Database di magazzino</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Sembra che non sia un database di magazzino valido per questa versione. Seleziona un database dall&apos;elenco e assicurati che il server MySql sia in esecuzione.</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>Database delle vendite</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Sembra che non sia un database delle vendite valido per questa versione. Seleziona un database dall&apos;elenco e assicurati che il server MySql sia in esecuzione.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Errore del database</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>Impossibile connettersi al server MySql.</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Nome database</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>Nome database di magazzino</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>Nuovo database di magazzino aperto</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>Nuovo database delle vendite aperto</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>L&apos;accesso al server del database inserito per questa scelta non può scrivere nel database di magazzino %1 (i suoi prodotti, le giacenze e gli utenti). Non è stato scelto.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>Il server del database è in esecuzione, ma ha rifiutato l&apos;accesso di questo computer: %1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>Gestisci ruoli</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>Imposta autorizzazioni...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Aggiungi</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>A&amp;ggiorna</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>PUNTO VENDITA</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>GESTIONE PRODOTTI</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>GESTIONE MAGAZZINO</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>GESTIONE VENDITE</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>GESTIONE ACQUISTI</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>GESTIONE SPESE</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>GESTIONE RUOLI</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>GESTIONE CATEGORIE</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>GESTIONE REPORT</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>GESTIONE CLIENTI</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>GESTIONE FORNITORI</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>GESTIONE UTENTI</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>GESTIONE DATABASE</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>IMPOSTAZIONI</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>GENERATORE DI CODICI A BARRE</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>BACKUP</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>PANORAMICA VENDITE &amp; MAGAZZINO</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Ruoli</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>Il ruolo esiste già nel sistema</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>Nessun ruolo selezionato. Seleziona prima un ruolo.</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>Impossibile aggiungere questo ruolo al sistema.</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>Aggiorna ruolo</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>Questo è un ruolo di sistema e non può essere modificato.</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>Impossibile aggiornare questo ruolo.</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>Elimina ruolo</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>Questo è un ruolo di sistema e non può essere eliminato.</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>Il ruolo non può essere eliminato perché nel sistema esistono utenti con questo ruolo</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>Impossibile eliminare questo ruolo.</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>Imposta autorizzazioni</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>Questo è un ruolo di sistema e ha accesso a tutti i moduli.</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>Seleziona tutti i moduli consentiti per questo ruolo</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>Autorizzazioni dei moduli</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>Impossibile salvare le autorizzazioni di questo ruolo.</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>Nome del ruolo</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>Gestisci utenti</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Cognome</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Nome di accesso</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Ripeti password</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Ruolo</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>Modifica domande di recupero password...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>Gestione ruoli e autorizzazioni...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>La password non corrisponde a &apos;Ripeti password&apos;. Controlla il valore.</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>Prendi nota della password. Al prossimo ACCESSO dovrai inserire questa password. Imposta anche le domande e risposte di recupero password per questo utente.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>Nessun dato fornito. Inserisci dati validi.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>Questo utente esiste già nel sistema. Scegli un altro nome utente.</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>Impossibile aggiungere questo utente al sistema</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Ruolo utente</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Puoi modificare le autorizzazioni assegnate a questo ruolo con il pulsante &lt;b&gt;&apos;Gestione ruoli &amp; autorizzazioni&apos;&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;Questo utente avrà accesso solo ai moduli consentiti per il suo ruolo. Gli utenti con il ruolo &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt;, o qualsiasi altro utente con l&apos;autorizzazione Gestione ruoli, possono modificare le autorizzazioni. &lt;/p&gt;&lt;p&gt;Imposta anche le domande e risposte di recupero password per l&apos;utente ADMINISTRATOR. Se dimentichi la password dell&apos;utente ADMINISTRATOR, potrai reimpostarla. Per tutti gli altri utenti, l&apos;utente ADMINISTRATOR può reimpostare la password.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Aggiorna utente</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;Seleziona prima un utente dalla tabella e poi aggiorna i dati.&lt;/p&gt;&lt;p&gt;Se non vuoi cambiare la password dell&apos;utente selezionato, lascia il campo vuoto. Se vuoi cambiare la password di un utente esistente, inserisci anche la nuova password.&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>Nessun dato fornito. Inserisci dati validi. Se non vuoi cambiare la password, lascia il campo vuoto.</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>Questo utente esiste già nel sistema. Scegline un altro.</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>Impossibile aggiornare questo utente</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Elimina utente</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>Vuoi davvero rimuovere questo utente dal sistema?</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>Utente eliminato dal sistema.</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>Impossibile eliminare questo utente dal sistema.</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>Domande di recupero</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>Seleziona prima l&apos;utente nella tabella sopra. L&apos;  utente deve essere di tipo ADMINISTRATOR. Le domande di recupero si possono impostare solo per utenti di tipo ADMINISTRATOR, mentre l&apos;utente di tipo ADMINISTRATOR può impostare la password di tutti gli altri utenti.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Acceda ora come questo utente ADMINISTRATOR.&lt;/p&gt;&lt;p&gt;Poi imposti le domande e risposte di recupero password di questo utente in &lt;b&gt;Utenti&lt;/b&gt;: selezioni l&apos;utente e prema &lt;b&gt;&apos;Modifica domande di recupero password...&apos;&lt;/b&gt;. Se dimentica la password dell&apos;utente ADMINISTRATOR, potrà così reimpostarla. Per tutti gli altri utenti, l&apos;utente ADMINISTRATOR può reimpostare le password.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>Questo è l&apos;ultimo utente ADMINISTRATOR: mantiene il ruolo ADMINISTRATOR, altrimenti nessuno potrebbe più gestire gli utenti. Assegnare prima il ruolo ADMINISTRATOR a un altro utente.</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>Questo è l&apos;ultimo utente ADMINISTRATOR, e non viene eliminato: nessuno potrebbe più gestire gli utenti. Assegnare prima il ruolo ADMINISTRATOR a un altro utente.</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>Gestisci fornitori</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Filtra per nome, indirizzo, e-mail o contatto</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Filtra risultati</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Attiva l&apos;ordinamento della tabella</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID fornitore</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Numero di contatto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 è troppo lungo: al massimo %2 caratteri.</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>Impossibile aggiungere questo fornitore.</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>Impossibile aggiornare: è il fornitore di sistema predefinito per &quot;nessuna selezione&quot;.</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>Impossibile aggiornare questo fornitore.</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>Impossibile eliminare: è il fornitore di sistema predefinito per &quot;nessuna selezione&quot;.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>Impossibile eliminare questo fornitore perché esistono articoli di giacenza di questo fornitore.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>Impossibile eliminare questo fornitore perché esistono ordini di acquisto a suo nome.</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>Impossibile eliminare questo fornitore.</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>REPORT FORNITORI</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Importazione fornitori</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Nel passaggio successivo ti verrà chiesto il file CSV con i dati dei fornitori. Il file deve avere esattamente lo stesso formato generato dalla funzione di esportazione dei dati fornitori. Puoi usarlo per aggiornare i dati dei fornitori esistenti o aggiungere nuovi fornitori al sistema.&lt;p&gt; &lt;p&gt;&lt;b&gt;Modello di importazione:&lt;/b&gt; Per ottenere un modello di importazione, esporta prima i dati dei fornitori in un file CSV. Lo stesso formato verrà usato per importare i dati dei fornitori.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>File di dati (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Importazione avviata. Attendere...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>Elaborazione del record %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Riga non valida all&apos;indice %1</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>Importazione/aggiornamento completato.</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>Impossibile importare %1 righe su %2 (righe %3).</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Importa/aggiorna</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>Stampa in PDF</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Guida rapida di Tillvane</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Modalità reso</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Accesso/Disconnessione</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Immagini prodotti</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Selezione cliente</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Dettagli vendita</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Punto vendita</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Gestione prodotti</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Ordine di acquisto</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Aggiungi prodotto</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Stampa nome unità</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>Modifica magazzino</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Esportazione dati</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>Impostazioni server</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Generatore di codici a barre</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Spesa ordine di acquisto</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Elimina articolo</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Report vendite</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Ruolo utente</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Esportazione magazzino</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Cartella immagini prodotti</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Aggiorna utente</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Importazione clienti</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Importazione fornitori</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Ricevi merce</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Pagamento in sospeso</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Mostra o nascondi colonne</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Direzione di stampa</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Disposizione pulsanti</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Stampa secondaria in PDF</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>Autorizzazione del modulo</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>Non si dispone dell&apos;autorizzazione per questa funzione. Contattare l&apos;AMMINISTRATORE di Tillvane e richiedere le autorizzazioni necessarie.</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>Altre opzioni</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>Visualizza tasti di scelta rapida &amp;&amp; guida</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>Mostra tastierino numerico a schermo</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>Mostra calcolatrice</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>Mostra finestra impostazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Sposta giacenza</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>Codice giacenza di origine</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>Quantità di origine</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>Quantità da spostare</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>Sposta in giacenza esistente</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>Codice giacenza di destinazione</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>Seleziona giacenza di destinazione</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>Nuovo codice giacenza</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>Genera automaticamente</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>Ubicazione di destinazione</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>Errore: la giacenza di origine e quella di destinazione coincidono.</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>Errore: la giacenza di destinazione non è dello stesso prodotto della giacenza di origine.</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>Errore: inserisci una quantità maggiore di 0.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>Errore: inserisci una quantità valida.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>Errore: inserisci una quantità valida minore o uguale alla giacenza di origine.</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>%1 articoli di giacenza spostati nella giacenza di destinazione.</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>%1 articoli di giacenza spostati nella giacenza di destinazione.</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>Errore: il valore di destinazione è vuoto. Inserisci un valore valido o seleziona la generazione automatica.</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>Errore: il valore di destinazione è già assegnato a un&apos;altra giacenza. Scegline un altro o seleziona la generazione automatica.</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>Errore: la giacenza di origine non esiste più.</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>Errore: impossibile spostare la giacenza. Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>Digita un codice giacenza o selezionane uno</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>Errore: seleziona o digita la giacenza di destinazione.</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>Errore: nessuna giacenza del prodotto di origine ha il codice %1. Seleziona o digita un&apos;altra giacenza di destinazione.</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>Errore: un codice di magazzino può contenere al massimo %1 caratteri, un&apos;ubicazione %2.</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>Connessione al server MySql</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>Connessione al server...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>Database MySql</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>Gestisci database...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>Tastierino numerico</translation>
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
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Invio</translation>
    </message>
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>can not be below 0</source>
        <translation>non può essere inferiore a 0</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>deve essere inferiore a %1</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>deve essere compreso tra 0 e 100 %</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>deve essere 0 o più e inferiore a 100 %</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>deve essere compreso tra 0 e %1</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>Il valore %2 di %1 %3.</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>Nessun indice ordina questa colonna: ordinando per essa, ogni pagina di un elenco grande legge tutte le righe e può richiedere secondi.</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>Importo pagato non valido. Esempio: 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>CONTANTI</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>CARTA DI CREDITO</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>CARTA DI DEBITO</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>ASSEGNO</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>BONIFICO BANCARIO</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ALTRO</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>la sospensione della vendita %1 come &quot;%2&quot;</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>la ripresa della vendita sospesa %1</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>Errore durante l&apos;apertura della porta seriale. Controlla tutti i parametri e riprova.</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>Attiva o disattiva il display cliente</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>Seleziona questa casella per attivare il display cliente alla cassa</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>Impostazioni porta del display cliente</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>Nome porta</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Bit al secondo</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bit di dati</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parità</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bit di stop</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>Controllo di flusso</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Display cliente</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>Set di comandi</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>Numero di righe del display</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>Caratteri per riga</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>Messaggio di benvenuto</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>Messaggio di 45 caratteri.</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>Mostra messaggio di benvenuto</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>Prova display cliente</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>Premendo Mostra testo, il sistema tenterà di collegarsi al display cliente con le impostazioni di porta indicate sopra. Il testo delle righe seguenti verrà inviato al display.</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Prima riga</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Pagato:        60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>Inserisci qui un importo pagato di esempio</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Seconda riga</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Dovuto:        39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>Inserisci qui un importo dovuto di esempio</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>Mostra testo</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>Cancella display</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>Il set di comandi del display cliente è sconosciuto. Scegli un set di comandi.</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>Vendita di articoli esauriti</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>Consenti la vendita anche se l&apos;articolo è esaurito</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>Mostra un avviso quando si vende un articolo esaurito</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Ordini di acquisto</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>Genera automaticamente ordini di acquisto per gli articoli che raggiungono il livello di riordino</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>Selezione prodotti</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>Attiva la selezione dei prodotti digitandone il nome</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>Attiva l&apos;input dallo scanner di codici a barre (se collegato)</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>Reimposta quantità e sconto</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>Ripristina i valori predefiniti dopo ogni transazione</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>Mostra o nascondi i pulsanti prodotto con  immagini</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>Mostra i pulsanti prodotto con immagini nella schermata di cassa</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>Dimensione pulsanti prodotto con immagini</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>Numero di righe &amp; colonne</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>Se cambi il numero di righe e colonne, regola anche la dimensione dei pulsanti di cassa.</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>Dimensione pulsante prodotto con immagine</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>Questa impostazione cambia la dimensione dei pulsanti nella schermata di cassa</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>Modalità di vendita predefinita</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>Modalità scontrino di vendita</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>Modalità fattura di vendita</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>Titolo scontrino</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>Titolo fattura</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Impostazioni pagamento rapido</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>Configura scorciatoie di pagamento rapido...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Guida...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>Scanner di codici a barre</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>Prefisso scanner : Ctrl-B con valore esadecimale o decimale 02, detto anche carattere STX.
Suffisso scanner : ritorno a capo, Invio o avanzamento riga alla fine del codice. Consulta il manuale dello scanner per programmare questa funzione.</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>Altra guida...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Cassetto portamonete</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>Il cassetto portamonete può essere collegato alla stampante per scontrini e configurato tramite il driver della stampante. Consulta il manuale della stampante per scontrini e le impostazioni del driver. </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>Messaggio promozionale</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>Per un messaggio su più righe, suddividi il testo su più righe .</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>FATTURA DI VENDITA</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>SCONTRINO DI VENDITA</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>Guida scanner di codici a barre</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>Se vuoi usare uno scanner di codici a barre, configura sullo scanner il prefisso e il suffisso seguenti. La schermata di cassa acquisirà tutti i codici inviati dallo scanner. Puoi sempre portare il cursore nel campo scanner premendo Ctrl+B sulla tastiera.&lt;br&gt;&lt;b&gt;Prefisso scanner&lt;/b&gt; : Ctrl-B con valore esadecimale o decimale 02, detto anche carattere STX. È necessario per posizionare il cursore nel campo scanner.&lt;br&gt;&lt;b&gt;Suffisso scanner&lt;/b&gt; : aggiungi ritorno a capo, tasto Invio o carattere di nuova riga alla fine del codice. I caratteri di nuova riga (CRLF) sono codificati come 0x0D (13 decimale) e 0x0A (10 decimale).Dopo questa configurazione puoi provare lo scanner con qualsiasi editor. Consulta il manuale dello scanner per programmare questa funzione. Ogni codice scansionato deve comparire su una riga separata. La scorciatoia Ctrl-B (premere insieme i tasti B e Ctrl) porta il cursore nel campo scanner se non vi si trova già. Il prefisso dello scanner fa la stessa cosa.</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>Guida pagamento rapido</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;Le scorciatoie di pagamento rapido&lt;/b&gt; sono combinazioni di tasti per inserire velocemente l&apos;importo pagato senza digitarlo. Puoi associare importi diversi alle nove scorciatoie disponibili. Premendo una di queste combinazioni, l&apos;importo corrispondente viene inserito nella casella Pagato della schermata di cassa e la transazione viene salvata. Non serve digitare l&apos;importo: si risparmia molto tempo nelle giornate di punta. Configura queste scorciatoie con il pulsante a sinistra. &lt;br&gt; &lt;br&gt;&lt;b&gt;Esempio&lt;/b&gt;&lt;br&gt;Supponiamo che alla combinazione Ctrl+1 (premere il tasto 1 tenendo premuto Ctrl) sia assegnato un importo pari a 10. Alla cassa, dopo aver aggiunto gli articoli alla vendita, l&apos;ultimo passaggio è inserire l&apos;importo pagato e salvare la transazione, il che richiede di digitare e premere pulsanti. Se premi Ctrl+1, nella casella Pagato viene inserito 10 e la transazione viene salvata automaticamente. Se la modalità fattura è attiva, lo stato della fattura (NON PAGATO, PAGATO PARZIALMENTE o PAGATO) verrà aggiornato di conseguenza. </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>Stampanti predefinite per cassa e report</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>Stampante report</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>Stampante principale di cassa        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>Stampante secondaria di cassa</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>Stampa automaticamente sulla stampante secondaria quando si stampa sulla stampante principale di cassa</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>Stampante secondaria di cassa</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>Stampa alla cassa</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>Seleziona la stampante adatta al formato scelto sopra. Ad esempio, se è selezionato il formato scontrino, la stampante di cassa deve essere una stampante per scontrini. </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>Scontrino grande (es. A4)</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>Formato scontrino piccolo </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Stampa in PDF</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>Cartella immagini prodotti</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>Inserisci tutte le immagini dei prodotti in una cartella e selezionala con il pulsante &apos;Seleziona&apos;. Se vuoi usare Tillvane su altri computer o dispositivi, copia lì la cartella e imposta il percorso della cartella.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>Imposta il percorso della cartella immagini prodotti</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Immagini prodotti</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>Inserisci tutte le immagini dei prodotti in questa cartella. Copia la cartella su ogni computer o dispositivo con Tillvane Network e fai puntare questo campo alla cartella su ciascuno di essi.</translation>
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
        <translation>GESTIONE PRODOTTI</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Mostra o nascondi ricerca</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Codice prodotto</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>Articoli prodotto</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Prodotti</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Attiva l&apos;ordinamento della tabella</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>Giacenza / magazzino</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Mostra immagine</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Aggiungi nuova...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>FAI DOPPIO CLIC SU UNA RIGA DELLA TABELLA PER SELEZIONARE IL PRODOTTO</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome prodotto</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>Articoli per unità</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nome unità</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nome sottounità</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Stampa unità</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Servizio</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Aliquota %1</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Codice giacenza</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Numero di lotto</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Ubicazione di magazzino</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Costo d&apos;acquisto</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Prezzo di vendita senza %1</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Sottoquantità</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>Pulsante di cassa</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Sconto</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Livello di riordino</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantità di riordino</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;IMPORTANTE:&lt;/b&gt; Il percorso della cartella immagini non è impostato. Apri le impostazioni, imposta il percorso della cartella immagini e inserisci lì tutte le immagini dei prodotti.&lt;br&gt;&lt;b&gt;SUGGERIMENTO:&lt;/b&gt; Fai doppio clic su una riga per aprire o modificare i dati del prodotto.&lt;/b&gt;&lt;br&gt; Lo strumento di importazione serve a importare nuovi prodotti o aggiornare quelli esistenti. Aggiorna i dati dei prodotti nel file CSV e fai clic sul pulsante Importa. Tutti i prodotti e il magazzino verranno aggiornati  con le nuove informazioni. Puoi aprire e modificare questo file CSV in Excel o in un altro programma a tua scelta.</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;SUGGERIMENTO:&lt;/b&gt; Fai doppio clic su una riga per aprire o modificare i dati del prodotto.&lt;/b&gt;&lt;br&gt; Lo strumento di importazione serve a importare nuovi prodotti o aggiornare quelli esistenti. Aggiorna i dati dei prodotti nel file CSV e fai clic sul pulsante Importa. Tutti i prodotti e il magazzino verranno aggiornati  con le nuove informazioni. Puoi aprire e modificare questo file CSV in Excel o in un altro programma a tua scelta.&lt;br&gt;&lt;b&gt;MODIFICA GIACENZE&lt;/b&gt; Dopo aver selezionato il prodotto nella scheda Prodotti, le giacenze corrispondenti compaiono nella seconda scheda. I pulsanti Aggiungi, Modifica ed Elimina agiscono in base alla scheda selezionata.&lt;br&gt;&lt;b&gt;MOSTRA O NASCONDI COLONNE&lt;/b&gt; Facendo clic con il tasto destro in un punto qualsiasi della tabella compare un menu contestuale. Con questo menu puoi mostrare o nascondere facilmente le colonne per una migliore leggibilità&lt;br&gt;&lt;b&gt;TASTO INVIO&lt;/b&gt; Premere Invio in un campo di ricerca equivale a premere il pulsante Cerca.</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Gestione prodotti</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Immagine non trovata nella cartella immagini: </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>SELEZIONA IL PRODOTTO NELLA SCHEDA PRODOTTI, POI FAI CLIC SULLA SCHEDA MAGAZZINO PER MODIFICARE LA GIACENZA.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>SELEZIONA UN PRODOTTO NELLA SCHEDA PRODOTTI, POI FAI CLIC SULLA SCHEDA MAGAZZINO PER MODIFICARE LA GIACENZA.</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>SELEZIONA LA GIACENZA DA MODIFICARE NELLA SCHEDA MAGAZZINO</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>SELEZIONA I PRODOTTI DA ELIMINARE</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>Elimina prodotto</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>Vuoi davvero eliminare [%1] prodotti selezionati?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>Impossibile eliminare il prodotto con codice [%1] perché esiste giacenza per questo prodotto. Elimina prima la giacenza dalla scheda magazzino e poi il prodotto.</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>Impossibile eliminare il prodotto con codice [%1] perché esiste un ordine di acquisto per questo prodotto. Elimina prima l&apos;ordine di acquisto di questo prodotto e poi il prodotto.</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>Impossibile eliminare questo prodotto a causa di un errore di sistema.</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>SELEZIONA LA GIACENZA DA ELIMINARE</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>Elimina giacenza</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>Vuoi davvero eliminare [%1] giacenze selezionate?</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>Impossibile eliminare %1 delle giacenze selezionate.</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>REPORT PRODOTTI</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>Attendere...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>DATA DI SCADENZA</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>Gestisci acquisti</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>GESTIONE ACQUISTI</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Mostra o nascondi ricerca</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Nome fornitore</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Stato ODA</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Stato pagamento</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>Data di consegna   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>Data di invio   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Ordini di acquisto</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Attiva l&apos;ordinamento della tabella</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Aggiungi nuova...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Data di invio</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Data di consegna</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNO</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fornitore</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>Ultima modifica</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Subtotale</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Importo pagato</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>Elimina ordini di acquisto</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>Vuoi davvero eliminare %1 ordine/i di acquisto selezionato/i?</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>Impossibile eliminare questi ordini di acquisto, che restano invariati: %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>REPORT ORDINI DI ACQUISTO</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>Generazione file PDF...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>Avvio del client di posta...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> file delle impostazioni di lingua non trovato. Contatta l&apos;assistenza e installa le impostazioni della lingua desiderata.</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>Tillvane Network è già in esecuzione per questo utente. Può essere in esecuzione una sola copia alla volta: passare alla sua finestra.</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>Impossibile creare il file %1: %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>Impossibile leggere l&apos;inventario, quindi nessun file è stato scritto: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>Impossibile scrivere completamente il file %1: %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Dati esportati correttamente nel file %1</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Esportazione dell&apos;inventario</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>L&apos;inventario completo e i dati dei prodotti verranno esportati in un file di testo con estensione CSV. I dati saranno delimitati da virgola, punto e virgola o tabulazione, secondo la scelta nella finestra delle impostazioni. Dopo l&apos;esportazione potete aprire il file in Excel o in un altro programma a vostra scelta per visualizzarlo, stamparlo o usarlo come desiderate. Dopo aver modificato il file potete aggiornare di nuovo l&apos;inventario con questo file tramite lo strumento di importazione.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Modello di importazione</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>Modello di importazione generato correttamente e salvato nel file %1</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>File di importazione di esempio</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>File di importazione di esempio generato correttamente e salvato nel file %1</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>Sovrascrivi file</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>Il file esiste già. Volete sovrascriverlo?</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Importazione/Aggiornamento</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>Importazione/aggiornamento completato, %1 record elaborati.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>%1 record elaborati. Si sono verificati errori durante l&apos;elaborazione. Impossibile scrivere il registro di importazione %2, quindi le righe con errori non sono elencate.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>%1 record elaborati. Si sono verificati errori durante l&apos;elaborazione. Gli errori sono stati annotati in un file di registro; controllate il registro di importazione %2.<byte value="xd"/>
<byte value="xd"/>
Volete aprire ora il file di registro?</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>Impossibile leggere il file fino alla fine: %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Impostazioni pagamento rapido</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>Impostazioni pagamento rapido per la cassa</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>Combinazione di tasti</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>Importo pagato in Rs</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>Importo pagato in </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>Importo non valido.</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>Scorciatoie salvate.</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>Logo scontrino piccolo</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>Stampa il  logo sullo scontrino piccolo         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>Dimensione del logo sullo scontrino piccolo</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>Impostazioni pagina della stampante per scontrini piccoli</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Direzione di stampa</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>Larghezza carta [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>Altezza carta [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>Margine sinistro [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>Margine destro [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>Margine superiore [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>Margine inferiore [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Cassetto portamonete</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>Il cassetto portamonete può essere collegato alla stampante per scontrini e configurato tramite il driver della stampante. Consulta il manuale della stampante per scontrini e le impostazioni del driver. </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>Direzione capovolta</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>Direzione diritta</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>Stampa PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Il file [%1] è già aperto o bloccato. Chiudi questo file PDF e stampa di nuovo.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Stampa in PDF</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Modifica le impostazioni della stampante dei report nella finestra delle impostazioni. Attualmente è configurata per stampare in un file PDF.</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Modifica le impostazioni della stampante di cassa nella finestra delle impostazioni. Attualmente è configurata per stampare in un file PDF.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Stampa secondaria in PDF</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Modifica le impostazioni della stampante di cassa secondaria nella finestra delle impostazioni. Attualmente è configurata per stampare in un file PDF.</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>&amp;Chiudi...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>La data di inizio %1 è successiva alla data di fine %2. Scegli di nuovo le date.</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>Report finanziario</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>Report spese</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Report quantità e valore delle giacenze</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>REPORT FINANZIARIO (OGGI)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>REPORT FINANZIARIO (IERI)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>REPORT FINANZIARIO (ULTIMI 7 GIORNI)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>REPORT FINANZIARIO (ULTIMI 30 GIORNI)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>REPORT FINANZIARIO</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>REPORT DELLE SPESE (OGGI)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>REPORT DELLE SPESE (IERI)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>REPORT DELLE SPESE (ULTIMI 7 GIORNI)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>REPORT DELLE SPESE (ULTIMI 30 GIORNI)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>REPORT DELLE SPESE</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>Parametro del report</translation>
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
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>Data di fine  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>Stampa PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Il file [%1] è già aperto o bloccato. Chiudi questo file PDF e stampa di nuovo.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Stampa in PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Modifica le impostazioni della stampante dei report nella finestra delle impostazioni. Attualmente è configurata per stampare in un file PDF.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>Elaborazione della riga %1 di %2 per la stampa...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>Non è stato possibile leggere tutte le righe dal server del database, quindi non è stato scritto alcun file PDF. Riprova.</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>Non è stato possibile leggere tutte le righe dal server del database, quindi il report non è stato stampato. Riprova.</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>Non stampato, più largo della pagina: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>Questo elenco si stampa su circa %1 pagine (%2 righe). Stamparle tutte?</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>Visualizzatore report</translation>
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
        <translation>DATA DI INIZIO :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>DATA DI FINE :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>Mostra o nascondi riepilogo</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>Vendite totali</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Costo d&apos;acquisto</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>Costo d&apos;acquisto degli articoli venduti</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>Vendite nette</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Sconto totale</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>Imposta sulle vendite totale</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>Articoli venduti</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>Articoli resi</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>Spese totali</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>Visualizza risultati raggruppati per</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>Seleziona questa casella per vedere gli articoli resi</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>Visualizza spese raggruppate per</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>Spese singole</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>Filtra i risultati per fornitore</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>Quantità in giacenza</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>Valore d&apos;acquisto totale</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Attiva l&apos;ordinamento della tabella</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>Aggiungi all&apos;ordine di acquisto</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Totale %1</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>DATA DI INIZIO : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>DATA DI FINE : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>Filtra per categoria</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Mostra o nascondi colonne</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Mostra o nascondi colonne&lt;/b&gt; Facendo clic con il tasto destro in un punto qualsiasi della tabella compare un menu contestuale. Con questo menu puoi mostrare o nascondere facilmente le colonne per una migliore leggibilità&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Seleziona tutte le colonne da mostrare</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Mostra/nascondi colonne</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>RISULTATI RAGGRUPPATI PER DATA</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>RISULTATI RAGGRUPPATI PER CLIENTE</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>RISULTATI RAGGRUPPATI PER PRODOTTO</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>RISULTATI RAGGRUPPATI PER UTENTE</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>RISULTATI RAGGRUPPATI PER CATEGORIA</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>Elaborazione della riga %1 di %2 per la stampa...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Stampa in PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Modifica le impostazioni della stampante dei report nella finestra delle impostazioni. Attualmente è configurata per stampare in un file PDF.</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>Stampa del documento in corso, attendere...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>Generazione del documento PDF, attendere...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>Articoli acquistati</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>Spese totali : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>Vendite totali : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>Costo d&apos;acquisto totale (articoli venduti) : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>Vendite nette (articoli venduti) : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[Vendite nette = Vendite - Costo d&apos;acquisto degli articoli venduti] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>Sconto totale : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>Totale articoli venduti : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>Totale articoli resi : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>Totale %1 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>QUANTITÀ IN MAGAZZINO</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>VALORE DI MAGAZZINO</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORIA</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>DATA DI INIZIO</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>DATA DI FINE</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>UTENTE</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>CLIENTE</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>PRODOTTO</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>VENDITE</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>ARTICOLI VENDUTI</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>SOTTOARTICOLI VENDUTI</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>SCONTO</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>COSTO DI ACQUISTO</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>RESI</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>ARTICOLI RESI</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>SOTTOARTICOLI RESI</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>IMPORTO</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIZIONE</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>TOTALE SPESE</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>CODICE SCORTA</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>QUANTITÀ</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>FORNITORE</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>LOTTO</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>UBICAZIONE</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>VALORE DI VENDITA</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODICE</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>PREZZO DI ACQUISTO</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>SCADENZA</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>UNITÀ</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>ID PRODOTTO</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>Non è stato possibile leggere il report dal server del database, quindi non viene mostrato. Riprovare.</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>Report finanziari</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>Report finanziario di oggi</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>Report finanziario di ieri</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>Report finanziario degli ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>Report finanziario degli ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>Report finanziario per un periodo specifico</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>Visualizza report finanziario</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>Report spese</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>Report spese di oggi</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>Report spese di ieri</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>Report spese degli ultimi 7 giorni</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>Report spese degli ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>Report spese per un periodo specifico</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>Visualizza report spese</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>Report di magazzino</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>Prodotti sotto scorta</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>Giacenze in scadenza entro un numero di giorni specifico</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>Giacenze in scadenza nei prossimi sei mesi</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>Prodotti esauriti</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Report quantità e valore delle giacenze</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>Visualizza report di magazzino</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Report vendite</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>Le vendite totali di questo report sono arrotondate secondo i decimali impostati nella finestra delle impostazioni. Ad esempio, se i decimali sono impostati a 0, i numeri verranno arrotondati come segue</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>Il valore di giacenza bassa deve essere un numero intero, ad esempio 5.</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>Il numero di giorni deve essere un numero intero, ad esempio 30.</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>LIVELLO DI SCORTA INFERIORE A (%1)</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>ARTICOLI IN SCADENZA TRA (%1) GIORNI</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>ARTICOLI IN SCADENZA TRA SEI MESI</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>ARTICOLI ESAURITI</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>Reso: %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 e %2 sottounità</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>la riga di %1 x %2 (scorta %3) della vendita %4</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>la riga resa di %1 x %2 (scorta %3) della vendita %4</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>l&apos;apertura di una nuova vendita</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>l&apos;eliminazione della vendita %1</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>l&apos;eliminazione di una riga dalla vendita %1</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>il pagamento della vendita %1</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>Note: 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>Riga </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>IL TUO RISPARMIO TOTALE: %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Numero scontrino</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Numero fattura</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Data di invio</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Spedisci tramite</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Spedisci a</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prezzo unitario</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Sconto</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Totale riga</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Subtotale</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Importo dovuto</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>Metodo di pagamento</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>Gestione vendite</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>GESTIONE VENDITE</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Mostra o nascondi ricerca</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>Numero scontrino o fattura</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>Data transazione   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nome cliente</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data di scadenza</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>Seleziona tipo di vendita</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Stato pagamento</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Vendite</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Attiva l&apos;ordinamento della tabella</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>Dettagli vendita</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>Apri in cassa</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Salva come PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>SELEZIONA UNA RIGA DELLA TABELLA CON UN CLIC E POI PREMI IL PULSANTE SELEZIONA</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NESSUNO</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAGATO</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PAGATO PARZIALMENTE</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGATO</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>SCONTRINI DI VENDITA</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>FATTURE DI VENDITA</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>Addetto alle vendite</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagato</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Importo dovuto</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>Tipo di vendita</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Data di invio</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID cliente</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>Spedire all&apos;indirizzo del cliente?</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>Nome destinatario</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Indirizzo di spedizione</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>Contatto di spedizione</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Spedisci tramite</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Sconto totale</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>Tipo di pagamento</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Numero di riferimento</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>ID negozio</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ID terminale</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>Indice articolo</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome prodotto</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Prezzo di acquisto</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prezzo di vendita</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>Sottoarticoli</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Sconto</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Totale riga</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>Costo d&apos;acquisto della riga</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Riga %1</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>Codice giacenza / codice a barre</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>Articoli per unità</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nome unità</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nome sottounità</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>Stampa unità?</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Aliquota d&apos;imposta</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Reso</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Dettagli vendita</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Fai clic sulla scheda &apos;Dettagli vendita&apos; per vedere i dettagli di questa vendita. In questa scheda sono elencati tutti i singoli articoli. Puoi anche fare doppio clic sulla riga per andare direttamente alla pagina dei dettagli.&lt;/p&gt; &lt;p&gt;&lt;b&gt;MOSTRA O NASCONDI COLONNE&lt;/b&gt; Facendo clic con il tasto destro in un punto qualsiasi della tabella compare un menu contestuale. Con questo menu puoi mostrare o nascondere facilmente le colonne per una migliore leggibilità&lt;/p&gt;&lt;p&gt;&lt;b&gt;SUGGERIMENTO: TASTO INVIO&lt;/b&gt; Premere Invio in un campo di ricerca equivale a premere il pulsante Cerca.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>Elimina vendita</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>Seleziona una riga della tabella vendite e poi premi Elimina.</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>Vuoi davvero eliminare [%1] vendite selezionate e i relativi dettagli?</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>Queste vendite non sono state eliminate e sono state conservate integralmente: %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>Apri vendita</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>Nessuna riga selezionata. Seleziona prima una riga.</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>REPORT VENDITE</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>Non si sa ancora se queste vendite sono state eliminate: %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>FATTURA</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>SCONTRINO</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAGATO</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PAGATO PARZIALMENTE</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGATO</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>APERTA</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>NON SELEZIONATO</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>Ruoli e autorizzazioni utente</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>Gestisci ruoli e autorizzazioni utente...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>Domande di sicurezza</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>Domande di sicurezza per il nome utente:</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>D1. Come si chiamava la tua scuola elementare?</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>D2. In quale città o paese vive tua sorella o tuo fratello?</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>D3. Come si chiamava il tuo insegnante preferito?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>Rispondi a tutte le domande.</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>Errore durante il salvataggio delle risposte di sicurezza. Riprova.</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>Le risposte di sicurezza sono state aggiornate. In caso di password dimenticata ti verrà chiesto di rispondere a queste domande. Annota le risposte in un luogo sicuro.</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>Le risposte di sicurezza sono state aggiunte. In caso di password dimenticata ti verrà chiesto di rispondere a queste domande. Annota le risposte in un luogo sicuro.</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>Verifica riuscita. Ora accederai al sistema e potrai reimpostare la password dalla finestra Utenti.</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>Verifica non riuscita. Riprova.</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>Troppe risposte errate. Riprovi tra %1 s.</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>Selettore</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>Deseleziona tutte le colonne che non vuoi stampare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Accesso al server del database</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>Per cambiare i database è necessario un accesso al server del database.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>Il server del database ha rifiutato questo accesso.</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>Il server di database %1, porta %2 non è raggiungibile. Si assicuri che sia in funzione e che le impostazioni di connessione lo indichino.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>Questo accesso al server di database non può scrivere nel database di inventario.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>Questo accesso al server del database non può scrivere nel database di magazzino del negozio. Se su questo computer non ne è scelto nessuno, deve poter scrivere in ogni database di magazzino raggiunto dall&apos;accesso salvato di questo computer.</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>Impostazioni server</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>Connessione al server di database MySQL</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Nome connessione</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>Nome connessione. Es. Server locale</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Indirizzo server</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>Inserisci IP o nome del server</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Porta server</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>Porta MySQL, es. 3306</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>Inserisci il nome utente del database MySQL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>Inserisci la password dell&apos;utente del database MySQL</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostra password</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillvane Network conserva i dati su un &lt;b&gt;server di database MySQL&lt;/b&gt;. Il server deve essere installato e in esecuzione, su questo computer, su un altro computer della rete o in hosting altrove.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Indirizzo server:&lt;/b&gt; l&apos;indirizzo IP o il nome del computer del server. Inserisci &lt;b&gt;localhost&lt;/b&gt; o &lt;b&gt;127.0.0.1&lt;/b&gt; se il server è in esecuzione su questo computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Porta server:&lt;/b&gt; la porta su cui il server è in ascolto; la porta predefinita è &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Nome utente:&lt;/b&gt; un utente MySQL; l&apos;utente predefinito è &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; la password scelta per questo utente durante l&apos;installazione del server.&lt;/p&gt;&lt;p&gt;Premi &lt;b&gt;Prova&lt;/b&gt; per verificare la connessione e poi &lt;b&gt;Salva&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Come installare un server MySQL: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;Guida all&apos;installazione di MySQL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>Connessione al database...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>Connessione al server</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>Connessione al server RIUSCITA!</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>Connessione al server NON RIUSCITA!. Controlla tutti i parametri.</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>Connessione al server NON RIUSCITA! con queste impostazioni, che non sono state salvate. Controllare tutti i parametri.</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>Salvare un altro accesso al server di database prima che qualcuno abbia effettuato l&apos;accesso richiede la password dell&apos;accesso salvato, o un accesso al server di database che possa scrivere nel database di inventario.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Imposte</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>Scontrino piccolo</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Punto vendita</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Display cliente</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicurezza</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Immagini prodotti</translation>
    </message>
    <message>
        <source>MySql Server</source>
        <translation>Server MySql</translation>
    </message>
</context>
<context>
    <name>SmallReceipt</name>
    <message>
        <source>Change: %1</source>
        <translation>Resto: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Data : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>Scontrino n. : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>Cliente : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>Servito da : %1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtà</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Prodotto</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prezzo unitario</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>Subtotale: %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>Totale %1: %2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>Totale complessivo: %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>Pagato: %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>Importo dovuto: %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>Sconto totale: %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>Metodo di pagamento: %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>lo spostamento di %1 unità dalla scorta %2 alla scorta %3</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>lo spostamento di %1 unità dalla scorta %2 in un nuovo lotto</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>il ricevimento di %1 unità della riga d&apos;ordine %2</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>la modifica della scorta %1</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fai clic qui per disattivare o attivare il calcolo dell&apos;imposta sulle vendite&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>Attiva aliquote e calcolo delle imposte</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>Se le imposte sono disattivate, su scontrini e ordini di acquisto non verranno mostrate informazioni fiscali.</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>Nome dell&apos;imposta sulle vendite</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Imposta secondo le convenzioni fiscali locali. Verrà mostrato sugli scontrini&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>Esempio: IVA, GST, Imposta</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>Aliquote d&apos;imposta</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>Definisci più aliquote d&apos;imposta e assegnale a diverse categorie fiscali di prodotti</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>Aliquota A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>Aliquota B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>Aliquota C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>Decimali dell&apos;aliquota d&apos;imposta</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>Arrotondamento dell&apos;imposta sulle vendite</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>Arrotonda per difetto        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>Arrotonda per eccesso        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>Valore più vicino        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Che cos&apos;è?</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>Impostazioni imposte</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>Inserisci un valore numerico da 2 a 6 per i decimali dell&apos;imposta</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>L&apos;aliquota A non è valida. Inserisci un valore numerico con al massimo %1 decimali. Esempio 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>L&apos;aliquota B non è valida. Inserisci un valore numerico con al massimo %1 decimali. Esempio 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>L&apos;aliquota C non è valida. Inserisci un valore numerico con al massimo %1 decimali. Esempio 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>Disattivare le imposte?</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>Vuoi davvero disattivare l&apos;imposta sulle vendite nel sistema? L&apos;aliquota verrà impostata a 0 per tutti i prodotti e le giacenze del sistema. Su scontrini, fatture e ordini di acquisto non verranno mostrate informazioni fiscali.</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>Non è stato possibile impostare a 0 le aliquote dei prodotti, quindi le imposte restano attive.
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>Arrotondamento dell&apos;imposta sulle vendite</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;In molti casi leggi statali e locali richiedono l&apos;arrotondamento per eccesso dell&apos;imposta; in tal caso seleziona l&apos;opzione Arrotonda per eccesso. L&apos;esempio seguente illustra la differenza.&lt;/p&gt;&lt;p&gt;Supponiamo che l&apos;aliquota di un prodotto sia 7.25% e che il prezzo del prodotto senza imposta sia 10. Dopo l&apos;applicazione dell&apos;imposta, il prezzo diventa 10.725. Se la valuta è USD, occorre arrotondare questa cifra. Con la prima opzione &lt;b&gt;Valore più vicino&lt;/b&gt; la cifra arrotondata diventa 10.72, con la seconda opzione &lt;b&gt;Arrotonda per eccesso&lt;/b&gt; diventa 10.73. La differenza è minima, ma alcuni paesi e stati richiedono di arrotondare per eccesso l&apos;ultima cifra significativa dopo la virgola.&lt;/p&gt; &lt;p&gt;Un altro esempio: l&apos;importo prima dell&apos;arrotondamento è 10.726. In entrambi i casi, dopo l&apos;arrotondamento, diventa 10.73. Se l&apos;importo prima dell&apos;arrotondamento è ad esempio 10.724, in entrambi i casi l&apos;importo finale diventa 10.72. La differenza si ha quindi solo quando la terza cifra decimale è 5. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>La connessione al server del database non è aperta.</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>Il server del database ha terminato l&apos;operazione prima del salvataggio.</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>Altre casse hanno modificato gli stessi record contemporaneamente, più volte; la modifica non è stata salvata. Riprovate.</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>Altre casse stanno modificando gli stessi record nello stesso momento. In attesa di salvare %1...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>Nuova connessione al server del database per salvare %1...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>La modifica precedente degli stessi record potrebbe essere stata salvata oppure no, come appena indicato: verificarlo prima a mano. Salvare anche %1?</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>Un&apos;altra cassa o un&apos;attività sul server del database ha tenuto bloccati i record troppo a lungo; la modifica non è stata salvata. Riprovare.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>La connessione al server del database si è interrotta durante il salvataggio della modifica e il server non ha risposto in tempo se è stata salvata: potrebbe essere salvata. Verrà verificato appena il server risponde, prima della modifica successiva, e allora le sarà detto se è stata salvata.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>La connessione al server del database si è interrotta durante il salvataggio di una modifica. In attesa che il server dica se %1 è stato salvato...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>una modifica</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>Modifica precedente</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>Il server ora dice cosa è successo a una modifica precedente dall&apos;esito sconosciuto: %1 è stato salvato.</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>Il server ora dice cosa è successo a una modifica precedente dall&apos;esito sconosciuto: %1 non è stato salvato.</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>Il server non ha ancora detto se %1 è stato salvato, quindi non è stato fatto altro. Riprovi quando il server risponde.</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>Il programma attende ancora la risposta del server del database; non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>Il server non può più dire che cosa è successo a una modifica precedente dall&apos;esito sconosciuto: %1 potrebbe essere stato salvato oppure no, perché la sua traccia era più vecchia di %2 giorni ed è stata ripulita. Controllare a mano.</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>Modifiche dall&apos;esito sconosciuto</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>Il file che conserva le modifiche dall&apos;esito non ancora noto, %1, non si è potuto leggere (%2). È stato messo da parte come %3 e le modifiche che potrebbe contenere non vengono verificate: farlo controllare. Le modifiche che questo programma conserva restano.</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>Il file che conserva le modifiche dall&apos;esito non ancora noto, %1, non si è potuto né leggere (%2) né mettere da parte, e le modifiche che potrebbe contenere non vengono verificate: farlo controllare. Le modifiche che questo programma conserva restano finché è in esecuzione.</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>Non è stato possibile scrivere in %1 le modifiche dall&apos;esito non ancora noto (%2). Il programma le conserva e le verifica appena il server risponde, ma un programma riavviato non ne saprebbe nulla: tenerlo in esecuzione fino ad allora e far controllare il file.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>non è un elenco di modifiche</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>Non è stato fatto nulla: %1 non è stato salvato di nuovo.</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>Salvare di nuovo?</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>La modifica precedente degli stessi record è stata salvata, come le è appena stato detto. Salvare anche %1?</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>In attesa che il server del database salvi %1...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>«%1» non è una data nel formato %2.</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>Verifica versione</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>Il servizio delle versioni non è raggiungibile. Riprova più tardi.</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>Hai l&apos;ultima versione di %1</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>L&apos;ultima versione ( %1 ) è disponibile per il download. Vuoi scaricarla ora?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nuova versione</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>L&apos;host del servizio versioni non è stato trovato. Controlla la connessione a Internet di questo computer e riprova più tardi.</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>Il servizio versioni ha rifiutato la connessione. Riprova più tardi.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Fai clic qui per guardare i tutorial di Tillvane&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>Non mostrare più questo messaggio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Benvenuto in</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>Vendite, magazzino, acquisti e report per il tuo negozio, su ogni cassa della tua rete.</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>File scritto</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>Il file è stato scritto in:
%1

Non è stato possibile avviare alcun programma per mostrarlo; aprilo da quella cartella.</translation>
    </message>
</context>
</TS>
