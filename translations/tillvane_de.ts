<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translation>Version prüfen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Tillvane auf Facebook folgen &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;DIESE SOFTWARE WIRD VON ORBELIN &amp;quot;WIE BESEHEN&amp;quot; OHNE JEGLICHE AUSDRÜCKLICHE ODER STILLSCHWEIGENDE GEWÄHRLEISTUNG BEREITGESTELLT, EINSCHLIESSLICH, ABER NICHT BESCHRÄNKT AUF DIE GEWÄHRLEISTUNG VON GESTALTUNG, MARKTGÄNGIGKEIT UND EIGNUNG FÜR EINEN BESTIMMTEN ZWECK. IN KEINEM FALL HAFTET ORBELIN FÜR DIREKTE, INDIREKTE, ZUFÄLLIGE, BESONDERE, EXEMPLARISCHE ODER FOLGESCHÄDEN, DIE IN IRGENDEINER WEISE AUS DER NUTZUNG DIESER SOFTWARE ENTSTEHEN, SELBST WENN AUF DIE MÖGLICHKEIT SOLCHER SCHÄDEN HINGEWIESEN WURDE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>Drittanbieter</translation>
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
        <translation>Diese Software verwendet Qt-Bibliotheken unter der LGPL-Lizenz. Eine Kopie der Qt-LGPL-Lizenz liegt der Installation bei. 

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C, die Client-Bibliothek für die Verbindung zum Datenbankserver, unter der GNU Lesser General Public License Version 2.1:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint, die Bibliothek zur Kodierung der Barcode-Symbole, unter der BSD-3-Clause-Lizenz:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tango-Icon-Theme, die Quelle der meisten Symbole des Programms, von seinen Autoren als Public Domain freigegeben:
http://tango.freedesktop.org/Tango_Icon_Library

Die übrigen Bilder des Programms wurden eigens dafür gezeichnet und stehen unter dessen Lizenz.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>Ausgabe hinzufügen/bearbeiten</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>Ausgabenkategorien bearbeiten...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>Ausgabedatum</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>Ausgabenbetrag eingeben und Enter drücken </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>Beschreibung der Ausgabe hier eingeben, z. B. Fahrtkosten vom Büro zum Kunden. </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>Die Ausgabenkategorie „%1“ kann nicht gefunden oder angelegt werden. Die Ausgabe wurde nicht erfasst.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>Bitte Ausgabenkategorie wählen</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>Betrag ist ungültig. Beispiel: 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>Beschreibung ist zu lang: höchstens %1 Zeichen.</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>%1%2 unter Kategorie %3 aktualisiert </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>%1%2 unter Kategorie %3 hinzugefügt </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>Fehler: Ausgabe kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>Fehler: Neue Ausgabe kann nicht hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>Bestellartikel hinzufügen</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>Bestellartikel</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>Barcode oder Artikelnummer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Artikelnummer eingeben und Enter drücken&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>Artikel suchen</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Einkaufspreis</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Ohne</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Mit</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>Bestellmenge</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Zeilensumme</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>Artikeldetails</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>Pro Einheit</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>Einkaufspreis</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>Gesamtbestand</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>Bestand suchen...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>Details zum Wareneingang</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>Artikelnummer  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Bestellte Menge</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>Insgesamt erhalten  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>Erhaltene Menge</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>Erhaltene Menge eingeben</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>Zu vorhandenem Bestand hinzufügen       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Wenn nicht aktiviert, wird für dieses Produkt ein neuer Bestand angelegt&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>Bestandscode wählen</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>Anzahl Bestandsartikel</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>Neuen Bestand anlegen</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>Neuen Bestandscode eingeben</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>Neuen Bestandscode automatisch erzeugen         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>Charge  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Eingeben, falls vorhanden</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>Mit Ablaufdatum</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>Verkaufspreis  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>Rabatt  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Meldebestand</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Nachbestellmenge</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Artikel hinzufügen</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>Artikel aktualisieren</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>Bestand aktualisieren</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Ohne %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Mit %1</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>%1 pro Einheit</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1-Satz</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Produkt suchen und Enter drücken</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>Kein Produkt mit Code %1 gefunden</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>Bitte eine gültige Artikelnummer eingeben</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>Bitte einen gültigen Stückpreis für den Artikel eingeben</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>Bitte eine gültige Bestellmenge eingeben</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>Bitte eine gültige Artikelnummer angeben.</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>Bitte einen Bestand wählen oder das Kästchen „Zu vorhandenem Bestand hinzufügen“ deaktivieren</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>Fehler beim Hinzufügen des Bestellartikels.</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>Artikel erfolgreich zur Bestellung hinzugefügt.</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>Fehler beim Aktualisieren des Bestellartikels.</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>Bestellartikel erfolgreich aktualisiert.</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>Bestellartikel aktualisieren</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>Bestellartikel anzeigen</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>Eingang buchen und Bestand aktualisieren</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Wareneingang buchen</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;In diesem Dialog nehmen Sie bestellte Artikel entgegen und buchen sie in den Lagerbestand.&lt;/p&gt; &lt;p&gt;Die hier angegebenen Bestandsdaten werden verwendet, um den Bestellartikel in den Lagerbestand aufzunehmen. Sie können die bestellten Mengen ganz oder teilweise annehmen. Außerdem können Sie festlegen, ob die gelieferten Artikel einem vorhandenen Bestand hinzugefügt oder neue Bestände angelegt werden.&lt;p&gt;&lt;p&gt;Vergessen Sie nach der Bestandsaktualisierung nicht, den Status der Bestellung auf &lt;b&gt;TEILWEISE ERHALTEN&lt;/b&gt; oder &lt;b&gt;ERHALTEN&lt;/b&gt; zu ändern. Wenn Sie alle bestellten Artikel erhalten und eingebucht haben, setzen Sie den Status auf &lt;b&gt;ERHALTEN&lt;/b&gt;, andernfalls auf &lt;b&gt;TEILWEISE ERHALTEN&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Hier können Sie wählen, ob ein neuer Bestand mit anderem Preis, Code, Ablaufdatum oder anderer Chargennummer angelegt oder der vorhandene Bestand verwendet wird. Bei einem vorhandenen Bestand wird nur die Menge aktualisiert, alle übrigen Angaben im Lager bleiben unverändert. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>Gültigen Zahlenwert für die erhaltene Menge eingeben</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>Gültigen alphanumerischen Bestandscode eingeben</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Fehler: Bitte ein gültiges Ablaufdatum wählen.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Fehler: Bitte einen gültigen Verkaufspreis eingeben.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Bitte einen Zahlenwert für den Meldebestand eingeben.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>Bitte einen Zahlenwert für die Nachbestellmenge eingeben.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>Rabatt ist ungültig. Bitte einen Zahlenwert von 0 bis 99%1 99 eingeben</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>Bestandsaktualisierung</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>Der Bestand wird gemäß den angegebenen Details angepasst. Möchten Sie fortfahren</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>Fehler: Bestandscode %1 existiert bereits. Bitte einen anderen wählen.</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>Fehler: Bestand %1 existiert nicht mehr. Es wurde nichts eingebucht.</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>Fehler: Dieser Bestellartikel existiert nicht mehr. Es wurde nichts eingebucht.</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>Fehler beim Aktualisieren des Bestands.</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>Bestand erfolgreich aktualisiert.</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>Eine Lieferung kann nicht negativ sein. Bitte die erhaltene Menge eingeben.</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>Damit steigt die erhaltene Menge auf %1, mehr als die bestellten %2. Möchten Sie sie einbuchen?</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 ist zu lang: höchstens %2 Zeichen.</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>Neuer Bestandscode</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>Beim Speichern der Bestandsdetails ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>Stückpreis</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>Bestellmenge</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>Rabatt</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>Produkt bearbeiten</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Produktdetails</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>Produktsuche</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>Artikelnummer *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Alphanumerische Artikelnummer eingeben&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>Artikelnummer, Barcode, UPC, ISBN usw.</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>Artikelnummer automatisch erzeugen</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>Wenn aktiviert, erzeugt das System eine ID für das Produkt. Diese ID dient als Artikelnummer oder Barcode.</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>Name *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Produktname eingeben</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>Beschreibung hinzufügen, falls nötig</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Dienstleistung</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>Aktivieren, wenn der Artikel keine Menge hat, z. B. Handy-Aufladung</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>Hat keine Menge</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>Kategorie *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>Kategorien verwalten...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>Individueller Steuersatz  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Weitere Optionen anzeigen</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Einheitenname</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>Z. B. Kg oder Kilogramm</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Name der Teileinheit</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>Z. B. g oder Gramm</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>Teilartikel pro Einheit *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>Z. B. 1000 eingeben, wenn die Einheit Kg ist</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Einheit drucken</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>Einheitenname auf Kassenbons und Bestellungen drucken</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Bild auswählen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>Bestand hinzufügen...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Produkt hinzufügen</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>Produkt aktualisieren</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Neu hinzufügen</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1-Satz</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>Individueller %1-Satz  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>Steuersatz deaktiviert</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Produkt suchen und mit Enter auswählen</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Bild im Bilderordner nicht gefunden: </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>Bild nicht gefunden: </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Ordner für Produktbilder</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Der Pfad zum Bilderordner ist nicht festgelegt. Bitte öffnen Sie die Einstellungen, legen Sie den Pfad zum Bilderordner fest und speichern Sie alle Produktbilder in diesem Ordner.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>Artikelnummer %1 ist ungültig.
Erlaubt sind alphanumerische und Sonderzeichen, höchstens 50 Zeichen. </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>Artikelnummer %1 ist bereits einem anderen Produkt zugeordnet. Bitte einen anderen Code eingeben.</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>Fehler: Bitte einen gültigen Produktnamen eingeben</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>Fehler: Bitte einen gültigen Produktnamen eingeben.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>Fehler: Der Wert für Teilartikel pro Einheit darf nicht &apos;0&apos; sein. Der Mindestwert ist 1.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>Fehler: Der Wert für Teilartikel pro Einheit darf nicht &apos;0&apos; sein. Der Mindestwert ist &apos;1&apos;.</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>Fehler: Steuersatz ist ungültig. Bitte einen Zahlenwert eingeben (0 bis 99%1999).</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>Fehler: Bitte eine Produktkategorie wählen</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>Systemfehler: Produkt mit Code %1 kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>Produkt mit Code %1 kann nicht hinzugefügt werden. Dieser Code ist bereits einem anderen Produkt zugeordnet.</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>Neues Produkt mit Code %1 erfolgreich hinzugefügt.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Produkt wurde mit Bestand 0 in die Datenbank aufgenommen. Jetzt können Sie den Bestand für dieses Produkt erfassen. Nach Klick auf &lt;b&gt;&apos;Bestand hinzufügen&apos;&lt;/b&gt; öffnet sich der Bestandsdialog &lt;b&gt;Hinzufügen/Bearbeiten&lt;/b&gt; mit den Daten dieses Produkts. Sie können einem Produkt einen oder mehrere Bestände zuordnen.&lt;/p&gt;&lt;p&gt;Bitte füllen Sie im nun angezeigten Dialog die Bestandsdaten aus. Danach können Sie zu diesem Dialog zurückkehren, um weitere Produkte anzulegen. &lt;b&gt;Sie können einem Produkt mehrere Bestände mit unterschiedlichen Bestandscodes oder Barcodes zuordnen.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIPP: ENTER-TASTE&lt;/b&gt; Enter in einem Eingabefeld entspricht einem Klick auf Hinzufügen bzw. Aktualisieren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>Neues Produkt mit Code %1 hinzugefügt, aber sein Bestand konnte nicht angelegt werden. Bitte Bestand über „Bestand hinzufügen...“ anlegen.</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>Fehler: Das Produkt mit Code %1 existiert nicht mehr. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>Systemfehler: Produktdaten können nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>Vorhandenes Produkt mit Code %1 erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Produktbilder</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bitte legen Sie den Pfad zum &lt;b&gt;Ordner für Produktbilder&lt;/b&gt; in den Einstellungen fest. Speichern Sie alle Produktbilder in diesem Ordner und wählen Sie sie von dort aus. Sie können diesen Ordner auf andere Computer oder Geräte mit Tillvane kopieren und dort in den Einstellungen den Pfad zum &lt;b&gt;Ordner für Produktbilder&lt;/b&gt; entsprechend festlegen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Produktbild auswählen</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Bilddateien (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Einheitenname drucken</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Der Einheitenname wird nun zusammen mit der Artikelmenge auf Kassenbons und Bestellungen gedruckt.&lt;/p&gt; &lt;p&gt;Das ist nützlich für Einheiten wie Kilogramm &lt;b&gt;(Kg), Gramm(g),Liter (L),Milliliter(ml), Zoll(in), Meter(m)&lt;/b&gt;. Wenn Sie abgemessene Mengen verkaufen, aktivieren Sie dieses Kästchen, andernfalls lassen Sie es deaktiviert.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>Hilfe zu Teilartikeln pro Einheit</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>Diese Angabe dient der Preisberechnung für Teilmengen. Meist ist der Wert 1. Produkte wie Mobiltelefone haben keine Teilartikel und werden nur als Ganzes verkauft. Enthält das Produkt Teilartikel, die einzeln verkauft werden sollen, tragen Sie deren Anzahl hier ein. Ist das Produkt z. B. ein Sechserpack Flaschen und Sie verkaufen einzelne Flaschen, tragen Sie hier 6 ein.  Ein weiteres Beispiel: ein Produkt mit 1Kg Zucker, das Sie grammweise verkaufen. Dann tragen Sie hier 1000 ein.  Kauft ein Kunde 1,5Kg Zucker, geben Sie an der Kasse 1 im Feld Menge und 500 im Feld  Teilmenge ein. </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>Bitte eine Artikelnummer mit 1 bis 50 Zeichen eingeben oder eine erzeugen lassen.</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>Systemfehler: Produkt %1 kann nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>Produkt %1 kann nicht hinzugefügt werden. Sein erzeugter Code existiert bereits für ein anderes Produkt.</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 ist zu lang: höchstens %2 Zeichen.</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>Bestellung hinzufügen/bearbeiten</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>Bestellnummer</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Name des Lieferanten</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>Lieferanten...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Entsprechend dem Status der Bestellung wählen. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>E-Mail des Lieferanten</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Versanddatum</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>Bestände prüfen</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>Lager durchsuchen</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>Bestellung per E-Mail senden</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Versandart</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>Notizen und Zeitstempel</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>Notizen hier eingeben. Sie werden auch auf die Bestellung gedruckt.</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>Zeitstempel der Bestellung</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Zeitstempel aktualisieren</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>Versanddetails</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>An Lieferadresse des Unternehmens liefern</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>Lieferantendetails</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>Ausgewählte Bestellartikel</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>Artikel hinzufügen...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Artikel löschen</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>Artikel bearbeiten...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>Wareneingang buchen...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>Umsatzsteuer</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Bezahlter Betrag</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Zahlungsstatus</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Bestellte Menge</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>Insgesamt erhalten</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Zeilensumme</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Chargennummer</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Einheitenname</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>Bestands-ID / Barcode</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>Stückpreis mit %1</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Stückpreis</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>Bezahlter Betrag ist ungültig. Beispiel: 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 ist zu lang: höchstens %2 Zeichen.</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>Fehler beim Speichern der Bestellung.</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>Bestellung erfolgreich gespeichert.</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>Abschließen?</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Ausgabe für Bestellung</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Summe dieser Bestellung wird zu den Ausgaben hinzugefügt. Im nächsten Schritt wird der Ausgabendialog mit den entsprechenden Werten angezeigt. Bitte prüfen Sie die Ausgabe und fügen Sie sie hinzu.&lt;/p&gt; &lt;p&gt;Dies ist nötig, um Ausgaben für Bestellungen zu verfolgen. Diese Ausgaben erscheinen in den Ausgaben- und Finanzberichten. Wenn die passende Ausgabenkategorie nicht existiert, legen Sie bitte eine neue an. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>Bestellnummer: </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>BESTELLUNGEN</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Wareneingang buchen</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Dieser Status gilt, wenn bestellte Artikel teilweise geliefert wurden. Bitte wählen Sie einen Bestellartikel in der folgenden Tabelle aus und klicken Sie auf Wareneingang buchen. Ein neuer Dialog wird geöffnet. Vervollständigen Sie alle Bestandsdaten und aktualisieren Sie den Bestand.&lt;/p&gt; &lt;p&gt;Beim Wareneingang können Sie wählen, ob die Ware einem vorhandenen Bestand hinzugefügt oder ein neuer Bestand angelegt wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Dieser Status gilt, wenn alle Artikel geliefert wurden. Bitte wählen Sie einen Bestellartikel in der folgenden Tabelle aus und klicken Sie auf Wareneingang buchen. Ein neuer Dialog wird geöffnet. Vervollständigen Sie alle Bestandsdaten und aktualisieren Sie den Bestand.&lt;/p&gt; &lt;p&gt;Beim Wareneingang können Sie wählen, ob die Ware einem vorhandenen Bestand hinzugefügt oder ein neuer Bestand angelegt wird.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Bestellstatus</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>Eine abgeschlossene Bestellung kann nicht mehr geändert, aber weiterhin angezeigt werden. Möchten Sie diese Bestellung wirklich abschließen? </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>Zeitstempel erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Fehler. Zeitstempel konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Eine Bestellung hat folgende Status.&lt;/p&gt;&lt;p&gt;&lt;b&gt;ENTWURF:&lt;/b&gt; Beim Anlegen einer Bestellung. Fügen Sie Artikel zur Bestellliste hinzu und legen Sie weitere Parameter fest. Sie können besondere Hinweise hinzufügen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;GESENDET:&lt;/b&gt; Wählen Sie diesen Status, wenn die Bestellung an den Lieferanten gesendet wurde. Bitte erfassen Sie die gesamten Einkaufskosten unter Ausgaben, damit Sie die Ausgaben für Einkäufe verfolgen können.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TEILWEISE ERHALTEN:&lt;/b&gt; Wählen Sie diesen Status, wenn die bestellten Artikel in Teilmengen eintreffen. Vergessen Sie nicht, den Wareneingang über die Schaltfläche Wareneingang buchen zu erfassen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;ERHALTEN:&lt;/b&gt; Wählen Sie diesen Status, wenn alle Artikel vom Lieferanten eingegangen sind.&lt;/p&gt;&lt;p&gt;&lt;b&gt;ABGESCHLOSSEN:&lt;/b&gt; Wählen Sie diesen Status, wenn Sie die Bestellung abschließen möchten. Eine abgeschlossene Bestellung kann nicht mehr bearbeitet werden und ist danach schreibgeschützt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>Anzeigen...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>Bestellung anzeigen</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>Bitte einen Lieferanten für diese Bestellung wählen</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>Fehler beim Löschen des Bestellartikels.</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>Kein Artikel ausgewählt. Bitte eine Zeile oder einen Artikel in der Tabelle auswählen.</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>Fehler: Die Artikelpreise konnten nicht auf den neuen Steuermodus umgestellt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>BESTELLUNG</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Lieferadresse</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>Best.-Nr.</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>ENTWURF</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>GESENDET</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>TEILWEISE ERHALTEN</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>ERHALTEN</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>ABGESCHLOSSEN</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NICHT BEZAHLT</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>TEILWEISE BEZAHLT</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>BEZAHLT</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>%1 FÜR BESTELLARTIKEL DEAKTIVIEREN</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>%1 FÜR BESTELLARTIKEL AKTIVIEREN</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>Name des Empfängers</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>Lieferadresse</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>Lieferkontakt</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>Versandart</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>Der Wert für niedrigen Bestand muss eine ganze Zahl sein, z. B. 5.</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>Die Bestellung ist versendet, ihr Betrag wurde aber nicht als Ausgabe gebucht: Ihre Rolle darf Ausgaben nicht verwenden. Bitte lassen Sie sie von einem Benutzer mit Ausgaben erfassen.</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>Datenexport</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>Die Daten werden in eine Textdatei mit der Endung CSV exportiert. Sie werden je nach Auswahl im Einstellungsdialog durch Komma oder Tabulator getrennt. Nach dem Export können Sie die Datei in Excel oder einem anderen Programm Ihrer Wahl ansehen, drucken oder weiterverarbeiten. </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Daten erfolgreich in die Datei %1 exportiert</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>Die Zeilen konnten nicht alle vom Datenbankserver gelesen werden, daher wurde keine Datei geschrieben. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>Datensicherung</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>Bitte Zielordner für die Datensicherung wählen</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Ordner auswählen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>EXE auswählen</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>Exe-Dateien (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>Dump-Programm: mariadb-dump, das mit dem MariaDB-Client geliefert wird (mysqldump funktioniert auch). Das im PATH gefundene wird vorgeschlagen; einen anderen Pfad eingeben oder auswählen.</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>Pfad von mariadb-dump, z. B. /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>Das Dump-Programm „%1“ ist kein startbares Programm. Bitte den Pfad von mariadb-dump (oder mysqldump) eingeben oder auswählen.</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>Der Sicherungsordner „%1“ ist kein vorhandener Ordner. Bitte geben Sie seinen vollständigen Pfad ein oder wählen Sie ihn aus.</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>Das Sicherungsprogramm konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>Das Sicherungsprogramm wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>Das Sicherungsprogramm endete mit dem Exit-Code %1.</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>Das Sicherungsprogramm hat keine Sicherungsdatei geschrieben.</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>Es ist keine gültige Datenbank ausgewählt.</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>Datenbank %1 „%2“: %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>Die Datensicherung wurde erfolgreich abgeschlossen. Alle Daten wurden in einer SQL-Datei gespeichert. Verwenden Sie zum Wiederherstellen das Programm MySQL Workbench. Es ist kostenlos erhältlich unter </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>Datensicherung FEHLGESCHLAGEN. Diese Datenbanken wurden nicht gesichert:</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>Die Sicherungsdatei &quot;%1&quot; konnte nicht neu angelegt werden (eine Datei dieses Namens gibt es schon, oder der Ordner ist nicht beschreibbar). Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>Der Ordner der Anmelde-Plugins des Dump-Werkzeugs konnte nicht angelegt werden. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>Barcode-Generator</translation>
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
        <translation>Barcode-Einstellungen</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Barcode-Typ</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Barcode-Breite</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Barcode-Höhe</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Barcode-Abstand</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>Druckmodus</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>Entwurfsmodus</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>Druckmenge</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Menge pro Code</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>Drucklayout</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Zeilen pro Seite</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Spalten pro Seite</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>Barcode-Wert</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>Artikelnummer oder Barcode-Wert eingeben</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Produktname eingeben</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>Produktpreis eingeben</translation>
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
        <translation>Name drucken</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>Preis drucken</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>Barcode pro Zeile</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>Produktname pro Zeile</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>Preis pro Zeile</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Barcode-Bild wurde in die Zwischenablage kopiert. Sie können es in ein Word- oder Excel-Dokument oder in ein anderes Programm wie Paint einfügen. Das Bild kann skaliert, zugeschnitten oder bearbeitet werden, sodass Sie Ihren eigenen Barcode-Bogen zum Drucken erstellen können.&lt;/p&gt; &lt;p&gt;Wenn Sie in den Druckmodus wechseln, können Sie mit derselben Konfiguration, mit der Sie dieses Barcode-Bild gestaltet haben, als PDF drucken.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>Barcode-Generator</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>Das Barcode-Bild wurde kopiert und kann in andere Dokumente oder Tabellen eingefügt werden.</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>Der Barcode-Generator erzeugt Barcode-Etiketten für die im Feld auf diesem Bildschirm eingegebenen Werte. Es wird eine PDF-Datei mit allen Barcode-Etiketten erstellt. Bitte speichern Sie diese Datei zum Drucken. Dazu wird der Adobe PDF Reader benötigt. Bitte installieren Sie einen PDF-Reader. Das Laden der Datei nach der Barcode-Erzeugung kann einige Sekunden dauern. Sie können die Datei an einem anderen Ort speichern oder direkt drucken. Nach dem Drucken können Sie die Barcodes für Ihre Lagerartikel verwenden. Der Barcode-Scanner liest diese Barcodes und übergibt sie direkt an die Kasse. Mit einer Schere oder einem Schneidegerät können Sie den Bogen in einzelne Barcode-Etiketten zerschneiden und auf Ihre Lagerartikel kleben.</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>Barcode-Etikettengenerator</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>Bitte einen oder mehrere Codes in das Feld eingeben.</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>Der Etikettenbogen konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>Die Lagerzeilen konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>Bestand bearbeiten</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Produktdetails</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>Artikelnummer hier eingeben</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Artikelnummer hier eingeben, das passende Produkt wird ausgewählt&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>Teilartikel </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>Bestandscode/Barcode</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Barcode für diesen Bestand eingeben. Ein Produkt kann mehrere Bestände mit unterschiedlichen Barcodes oder Codes haben&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>Bestandscode automatisch erzeugen</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>Einstellung Kassentaste</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>Als Kassentaste anzeigen                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>Bestandsdetails</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>DIENSTLEISTUNG OHNE MENGE</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>Bestand wählen oder hinzufügen</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>Vorhandenen Bestand aus der Liste wählen oder neu hinzufügen</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>Einkaufspreis pro Stück *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Ohne Steuer</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>Mit Steuer</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>Verkaufspreis *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>Rabatt (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>Menge *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Teilmenge</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>Mit Ablaufdatum</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>Kein Ablaufdatum</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>Lieferant*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Weitere Optionen anzeigen</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Meldebestand</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Fällt die Menge unter diesen Wert, wird automatisch eine neue Bestellung erzeugt&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Nachbestellmenge</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Chargennummer</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Eingeben, falls vorhanden</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>Neuen Bestand hinzufügen</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Produkt suchen und Enter drücken</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Ohne %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Mit %1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1-Satz</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In diesem Dialog erfassen Sie neue Bestände oder aktualisieren vorhandene Bestände von Produkten.&lt;/p&gt; &lt;p&gt;Bitte wählen Sie zuerst ein Produkt, indem Sie Artikelnummer oder Namen eingeben oder die Suche verwenden. Jedes Produkt kann mehrere Bestände haben. Wählen Sie zum Aktualisieren einen Bestand aus der Liste oder wählen Sie &lt;b&gt;&apos;Neu hinzufügen&apos;&lt;/b&gt;, um einen neuen Bestand anzulegen. Jeder Bestand benötigt einen eindeutigen Code oder Barcode. Der erste Bestand erhält anfangs denselben Code wie das Produkt, dieser kann jedoch jederzeit geändert werden. Ein Produkt kann mehrere Bestände haben.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIPP: ENTER-TASTE&lt;/b&gt; Enter in einem Eingabefeld entspricht einem Klick auf Hinzufügen bzw. Aktualisieren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>Bestandsartikel aktualisieren</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>Fehler: Das System konnte kein Produkt mit Code ( %1 ) finden</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>Code %1 ist ungültig. Bitte einen gültigen Code mit 1 bis 50 Zeichen eingeben.</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>Fehler: Code %1 ist bereits einem anderen Bestand zugeordnet. Bitte einen anderen Code wählen.</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Fehler: Bitte ein gültiges Ablaufdatum wählen.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>Fehler: Bitte einen gültigen Einkaufspreis eingeben.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Fehler: Bitte einen gültigen Verkaufspreis eingeben.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>Fehler: Bitte einen Zahlenwert für die Menge eingeben.</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>Fehler: Die Menge darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>Bitte einen Zahlenwert für Teilartikel eingeben.</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>Fehler: Die Teilmenge darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Bitte einen Zahlenwert für den Meldebestand eingeben.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>Fehler: Bitte einen Zahlenwert für die Nachbestellmenge eingeben.</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>Fehler: Rabatt ist ungültig. Bitte einen Zahlenwert von 0 bis 99%199 eingeben</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>Fehler: Bitte einen Lieferanten aus der Liste wählen oder einen neuen anlegen.</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>Fehler: Bitte zuerst ein Produkt über Code oder Namen wählen.</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>Bestand mit Code %1 erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>Bestand mit Code %1 erfolgreich hinzugefügt</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>Fehler beim Hinzufügen oder Aktualisieren des Bestands</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>Fehler: Der Bestand von %1 hat sich inzwischen geändert und beträgt jetzt %2. Es wurde nichts gespeichert; bitte Menge prüfen und erneut aktualisieren.</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>Fehler: Bestand mit Code %1 existiert nicht mehr. Es wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>Bitte einen Bestandscode mit 1 bis 50 Zeichen eingeben oder einen erzeugen lassen.</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>Einkaufspreis</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>Teilmenge</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>RÜCKGELD %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>Scannercode</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>Zeigt, ob gescannte Codes das Scannerfeld erreichen [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>Scannereingabe oder Code eingeben und mit Enter laden</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>Ausgewähltes Produkt</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>Individueller Preis</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>Artikelcode eingeben</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>Artikelcode eingeben [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>Rabatt %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>Rabatt in Prozent des Zeilenbetrags</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>Rabatt als Betrag für die ganze Zeile</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Artikel löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>Ausgewählte Zeile löschen [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Teilmenge</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Artikel hinzufügen</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>Artikel zum Verkauf hinzufügen [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>STEUER</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>GESAMT</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>BEZAHLT</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>FÄLLIG</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>ART</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>Produkttasten</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>Alle Produkttasten anzeigen [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>Vorherige Seite [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>Nächste Seite [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>Rechnungsdetails</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Rechnungsnummer</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Versanddatum</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Zahlungsstatus</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Zeitstempel aktualisieren</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Versand</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Versandart</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>An Kundenadresse liefern</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>KEIN KUNDE AUSGEWÄHLT</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>E-Mail an Kunden...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>Rechnungssuche</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>Belegdetails</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Belegnummer</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>Beleg suchen</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>Offene Zahlungen</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>Kassenbildschirm schließen [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>Weitere Optionen [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>MEHR</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>Neuen Verkauf beginnen [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>Beleg oder Rechnung drucken [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>DRUCKEN</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>Beleg oder Rechnung als PDF [F4]</translation>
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
        <translation>Fälligen Betrag zahlen und speichern [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>BETRAG ZAHLEN</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>Zahlung speichern [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SPEICHERN</translation>
    </message>
    <message>
        <source>Park the sale as a pending payment [F9]</source>
        <translation>Verkauf als offene Zahlung parken [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>SPÄTER ZAHLEN</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>Rückgabemodus [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>RÜCKGABE</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>Bestand suchen [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>SUCHEN</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>Kunden [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>KUNDEN</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>Zwischen Beleg- und Rechnungsmodus umschalten</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>BELEG-
MODUS</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODUS</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>VERKAUFSRECHNUNG</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>KASSENBON</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NICHT BEZAHLT</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>TEILWEISE BEZAHLT</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referenznummer</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>UMSATZSTEUER</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>GESAMT %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>BEZAHLT %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>FÄLLIG %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>Rabatt %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Produkt suchen und mit Enter auswählen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Kasseneinstellungen&lt;/b&gt; Den Einstellungsdialog öffnen Sie über die Schaltfläche Weitere Optionen oder mit F1. Bitte passen Sie ihn mit Hilfe des Einstellungsdialogs an Ihre Bedürfnisse an.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Bildschirm-Ziffernblock&lt;/b&gt; Für Touchscreen-Kassen gibt es einen virtuellen Ziffernblock auf dem Bildschirm. Sie zeigen ihn an, indem Sie auf Mehr klicken (F1) und dann auf Bildschirm-Ziffernblock anzeigen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Tastenkürzel der Kasse&lt;/b&gt; Verschiedenen Tasten sind an der Kasse verschiedene Funktionen zugeordnet. Alle Tastenkürzel sehen Sie über &lt;b&gt;Mehr&lt;/b&gt; oder F1 und dann &lt;b&gt;Tastenkürzel anzeigen&lt;/b&gt;. Mit &lt;b&gt;Ctrl+K&lt;/b&gt; öffnen Sie die Anleitung außerdem im PDF-Viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Schnellzahlung einrichten: &lt;/b&gt; Bitte richten Sie die Schnellzahlung im Einstellungsdialog oder im Menü Extras ein.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode-Scanner: &lt;/b&gt;Wenn Sie einen Barcode-Scanner verwenden, schließen Sie ihn an Ihren Computer oder Ihr Gerät an. Der Kassenbildschirm erfasst die vom Scanner gelesenen Barcodes. Bitte konfigurieren Sie den Scanner gemäß den Anweisungen im Dialog der Kasseneinstellungen. Wenn Sie keinen Barcode-Scanner verwenden, können Sie ihn in den Kasseneinstellungen deaktivieren.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Produktauswahl: &lt;/b&gt;Sie können Produkte über die Produkttasten mit Bildern auf dem Bildschirm auswählen oder den Produktnamen im Auswahlfeld eingeben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>Seite %1 von %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>Kategorieseite %1 von %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>BILD NICHT
 GEFUNDEN</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>UNBENUTZT</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Tastenanordnung</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Anordnung und Größe der Produkttasten&lt;/b&gt;&lt;br&gt;&lt;br&gt;Diese Tasten sind vollständig anpassbar. Sie können den Reiter Produkttasten im Einstellungsdialog unter Kasseneinstellungen aus- oder einblenden. Außerdem lässt sich die Größe der Tasten ändern und die Anzahl der Zeilen und Spalten erhöhen oder verringern. Die Kasseneinstellungen öffnen Sie über Mehr oder F1 und dann über Kasseneinstellungen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>Kundenanzeige wird initialisiert...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>Daten konnten nicht aus dem Lager abgerufen werden</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>Fehler beim Protokollieren der Buchung. Bitte die Verbindung zur Verkaufsdatenbank prüfen.</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>Der Bestand von %1 konnte nicht aktualisiert werden, daher wurde der Artikel nicht hinzugefügt. Bitte die Verbindung zur Lagerdatenbank prüfen.</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>Verkauf eines nicht vorrätigen Artikels. Bitte Bestand aktualisieren.</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>Dieser Artikel ist nicht vorrätig</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>Dieser Artikel kann nur als Ganzes verkauft werden. Die Teilmenge muss 0 sein.</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>Die angeforderte Menge ist nicht verfügbar. Auf Lager sind %1 Artikel und %2 Teilartikel.</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>Bitte einen gültigen Verkaufspreis eingeben.</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>Rabatt entweder in % oder als Betrag in %1 eingeben, nicht beides.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>Rabatt ist ungültig. Bitte einen Rabatt von 0 bis 99%199 (%) eingeben.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>Rabatt ist ungültig. Bitte einen gültigen Rabattwert eingeben. Beispiel %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>Die Menge darf nicht negativ sein. Für Rückgaben bitte den Rückgabemodus verwenden.</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>Die Teilmenge darf nicht negativ sein. Für Rückgaben bitte den Rückgabemodus verwenden.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Stückpreis</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>Teilmenge</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Zeilensumme</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>Artikel nicht vorrätig</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>Dieser Artikel ist nicht vorrätig. Trotzdem mit dem Verkauf fortfahren? Ja zum Fortfahren, Nein zum Abbrechen.</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>Rechnungsmodus ist ausgewählt.</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>RECHNUNGS-
MODUS</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>Belegmodus ist ausgewählt, Rechnungsmodus deaktiviert.</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>Nichts geändert, bereits gespeichert.</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>Es gibt keinen Verkauf zum Speichern.</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>Fehler. Rechnung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>Rechnung gespeichert.</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>Ausgewählter Kunde : </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Kundenauswahl</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Kundenauswahl: &lt;/b&gt;Ein Kunde wurde ausgewählt. Die Kundendaten werden auf der großen Verkaufsrechnung bzw. dem großen Beleg gedruckt und in der Datenbank gespeichert.  Auf kleinen Bons wird der Kundenname gedruckt. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Wie hebe ich die Auswahl auf?&lt;/b&gt; Dies ist eine Umschalttaste, die nach dem Drücken aktiv bleibt. Drücken Sie sie erneut, um die Kundenauswahl aufzuheben; die Taste kehrt dann in den Normalzustand zurück.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>Kundenauswahl aufgehoben.</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>KUNDE AUSGEWÄHLT</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>Zeitstempel der Rechnung erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>Zeitstempel des Belegs erfolgreich aktualisiert</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>Es gibt keinen Verkauf, dessen Zeitstempel aktualisiert werden könnte.</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Fehler. Zeitstempel konnte nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>Keine Zeile in der Verkaufstabelle ausgewählt.</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>Wird ein bereits verkaufter Artikel gelöscht, wird eine Gegenbuchung ausgeführt. Das heißt, Bestand, Gesamtsumme, Steuer und Rabatt werden entsprechend angepasst und der Artikel wird wieder in den Bestand gebucht.  Tillvane aktualisiert den Bestand in Echtzeit, daher sind all diese Schritte nötig. Das System führt sie automatisch im Hintergrund aus. </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>Dieser Verkauf ist bezahlt und gespeichert, daher können seine Zeilen nicht gelöscht werden. Für Rückgaben bitte den Rückgabemodus verwenden.</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>Diese Zeile ist nicht mehr gespeichert; sie wurde an einer anderen Kasse entfernt.</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>Kein Bestand mit Code %1 gefunden, daher wurde der Artikel nicht gelöscht.</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>Fehler beim Löschen des Artikels</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Rückgabemodus</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das System ist jetzt im Modus &lt;b&gt;Rückgabe&lt;/b&gt;. Bei jedem Verkaufsvorgang werden Artikel wieder in den Bestand gebucht und die Summe angepasst. Drücken Sie die Taste erneut, um in den Modus &lt;b&gt;Normaler Verkauf&lt;/b&gt; zurückzukehren.&lt;/p&gt;&lt;p&gt;Den zurückgegebenen Artikel wählen Sie über die Produkttasten mit Bildern, durch Eingabe des Produktnamens oder der Artikelnummer. Achten Sie darauf, dass Menge und Rabatt denen beim Verkauf entsprechen. Zurückgegebene Artikel erscheinen im System als negative Buchung.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>Damit die Einstellungen wirksam werden, wird die Kasse jetzt neu gestartet.</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane-Kurzanleitung</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Tastenkürzel &amp; Kurzanleitung: &lt;/b&gt; Tillvane POS öffnet nun die Kurzanleitung und die Tastenkürzel der Kasse im Standard-  PDF-Viewer. Sie können sie zum Nachschlagen ausdrucken. Schneller öffnen Sie dasselbe Dokument mit der Tastenkombination &lt;b&gt;Ctrl+K&lt;/b&gt;. Drücken Sie dazu Ctrl und K gleichzeitig.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Zahlung</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>Der bezahlte Betrag ist kleiner als der fällige Betrag. Trotzdem in diesem Zustand speichern?</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>Fehler beim Protokollieren der Zahlungsdaten</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>Zu offenen Zahlungen hinzugefügt</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>Erfolgreich bezahlt und gespeichert.</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>Die Zahlfunktion ersetzt den aktuellen bezahlten Betrag durch den fälligen Betrag und schließt den aktuellen Verkauf ab und speichert ihn. Wenn Sie den aktuellen Stand mit dem aktuellen Wert speichern möchten, drücken Sie stattdessen  Speichern.</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>Möchten Sie mit der Zahlfunktion fortfahren? Ja zum Fortfahren, Nein zum Abbrechen.</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>Kasse schließen?</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>Möchten Sie die Kasse wirklich schließen?</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>Fehler beim Lesen der offenen Zahlungen.</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>Offen (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>Nichts als offene Zahlung zu parken. Bitte zuerst einen Verkauf anlegen.</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>Der Verkauf enthält keine Artikel. Nichts als offene Zahlung zu parken.</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Offene Zahlung</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Funktion &lt;b&gt;Später zahlen&lt;/b&gt; parkt den aktuellen Verkauf als offene Zahlung. Das ist sehr nützlich, wenn Sie die Zahlung eines Kunden zurückstellen, aber schon den nächsten Kunden bedienen möchten. Auch in Restaurants und Cafés, wo zuerst bestellt und später bezahlt wird, ist das hilfreich. Sie können jede Kundenbestellung als offene Zahlung parken und später wieder öffnen, wenn der Kunde zahlen möchte.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>Fehler beim Anlegen der offenen Zahlung.</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>Zahlungsreferenz</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>Zahlung_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>Dieser Verkauf ist nicht mehr offen: Eine andere Kasse hat ihn übernommen.</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>Fehler beim Übernehmen der offenen Zahlung. Bitte die Verbindung zur Verkaufsdatenbank prüfen.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>Bitte ändern Sie die Druckereinstellungen der Kasse im Einstellungsdialog. Sie können auf einen Desktopdrucker oder Bondrucker umstellen. Derzeit wird in eine PDF-Datei gedruckt. Stellen Sie sicher, dass Adobe Reader installiert ist, der zum Anzeigen des PDF-Belegs benötigt wird. Den Einstellungsdialog öffnen Sie über Mehr oder F1 und dann Einstellungen.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Zweitdruck als PDF</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>Der Zweitdrucker druckt gleichzeitig auf einem weiteren Drucker. Bei jedem Belegdruck wird je nach Druckereinstellungen ein zweiter Ausdruck an den Zweitdrucker gesendet. Das ist in Restaurants nützlich, wenn gleichzeitig auf dem Küchendrucker gedruckt werden soll. Bitte ändern Sie die Einstellungen des Zweitdruckers der Kasse im Einstellungsdialog. Sie können auf einen Desktopdrucker oder Bondrucker umstellen. Derzeit wird in eine PDF-Datei gedruckt. Stellen Sie sicher, dass Adobe Reader installiert ist, der zum Anzeigen des PDF-Belegs benötigt wird. Den Einstellungsdialog öffnen Sie über Mehr oder F1 und dann Einstellungen.</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Druckrichtung</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Bon-Einstellungen:&lt;/b&gt; Die Bon-Einstellungen ändern Sie im Einstellungsdialog. Die Standardeinstellungen gelten für Papier mit 3 Zoll bzw. 76,2 mm Breite. Eventuell müssen Sie auch die Einstellungen Ihres Thermodruckers anpassen. Stellen Sie am Thermodrucker den Dokumentdruckmodus ein und nicht den seitenweisen Druck. Tillvane druckt den Bon als Dokument. Den Einstellungsdialog öffnen Sie über Mehr und dann Einstellungen. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo auf dem Bon:&lt;/b&gt; Im Einstellungsdialog können Sie auch festlegen, ob das Logo auf dem kleinen Bon gedruckt wird, und seine Größe einstellen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Druckrichtung des Bons:&lt;/b&gt; Die Druckrichtung ändern Sie im Einstellungsdialog unter Kleiner Bon. Sie können &lt;b&gt;Kopfüber&lt;/b&gt; oder &lt;b&gt;Aufrecht&lt;/b&gt; wählen. Die Auswahl bestimmt, wie der Bon aus dem Bondrucker kommt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>PDF-Druck</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Die Datei %1 ist bereits geöffnet oder gesperrt. Bitte diese PDF-Datei schließen und erneut drucken.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;E-Mail an Kunden: &lt;/b&gt; Das System erzeugt nun ein PDF-Dokument mit eindeutigem Namen. Außerdem wird das Standard-E-Mail-Programm auf Ihrem Rechner mit einer versandfertigen Nachricht geöffnet und das PDF-Dokument angehängt. Diese Funktion arbeitet mit Microsoft Outlook und vielen anderen E-Mail-Programmen. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Speicherort der erzeugten PDFs: &lt;/b&gt; PDF-Dokumente werden standardmäßig im folgenden Verzeichnis erzeugt.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>Kein Kunde ausgewählt.</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>Bitte zuerst eine neue Rechnung beginnen.</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>Bitte zuerst einen neuen Beleg beginnen.</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>PDF-Datei wird erzeugt...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>E-Mail-Programm wird gestartet...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>Verkauf %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>Fehler beim Lesen des Verkaufs. Bitte die Verbindung zur Verkaufsdatenbank prüfen.</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>Dies ist keine gültige Rechnung.</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>Dies ist kein gültiger Beleg, sondern eine Rechnung.</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>Offene Rechnung geöffnet</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>Offene Zahlung geöffnet</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>Rechnung geöffnet</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>Kassenbon wurde geöffnet.</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>Kein Produkt mit Code %1 gefunden</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Code eingeben</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>Kein Produkt ausgewählt. Bitte über Namen oder Code auswählen.</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>Andere Kassen haben im selben Moment aus demselben Bestand verkauft, daher wurde %1 nicht hinzugefügt. Bitte erneut eingeben.</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>Der Verkaufspreis darf nicht unter 0 liegen.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>Der Rabatt muss zwischen 0 und 100 % liegen.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>Der Rabatt muss zwischen 0 und dem Zeilenbetrag von %1 %2 liegen.</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>RÜCKGABEMODUS: Jetzt erfasste Artikel werden erstattet. Zum Beenden F7 drücken.</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>Rückgabemodus ist aus: Jetzt erfasste Artikel werden verkauft.</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>Kein Bestand mit Code %1 gefunden</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>Bestandscode %1 ist ungültig.</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>Menge ist ungültig. Bitte geben Sie eine numerische Menge ein.</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>Untereinheiten sind ungültig. Bitte geben Sie eine numerische Anzahl Untereinheiten ein.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Berechtigung</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>Sie dürfen diese Funktion nicht verwenden. Bitte wenden Sie sich an den ADMINISTRATOR von Tillvane und fordern Sie Berechtigungen für die Verkaufsverwaltung an.</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>Seit dem letzten Speichern wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>Der bezahlte Betrag ist kleiner als der fällige Betrag</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>Eine Zeile braucht eine Menge: Geben Sie mindestens einen Artikel oder Unterartikel ein.</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>Eine Zeile fasst höchstens %1 Einheiten von %2.</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>Preise und Zeilenbeträge müssen Zahlen unter %1 sein.</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>Die gespeicherten Positionen dieses Verkaufs ergeben %1, nicht die zu speichernde Summe. Die gespeicherten Positionen werden jetzt angezeigt: bitte prüfen Sie sie und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>ERSTATTUNG %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>Seite %1 von %2+ </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>Kategorieseite %1 von %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>%1 wurde nicht ausgeführt: Schließen Sie zuerst das offene Fenster.</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>Der Rabatt gilt für den nächsten erfassten Artikel; die ausgewählte Zeile bleibt unverändert. Um diese Zeile zu ändern, löschen Sie sie und erfassen Sie sie erneut mit dem Rabatt.</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>Eine Zeile umfasst höchstens %1 Untereinheiten.</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>Ein eingegebener Preis muss unter %1 liegen.</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>Der Klick wurde nicht ausgeführt: Schließen Sie zuerst das offene Fenster.</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>Verkauf %1 ist bezahlt und gespeichert: Sein Beleg kann gedruckt werden, und der nächste Artikel beginnt einen neuen Verkauf.</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>Verkauf %1 ist geparkt: Der nächste Artikel beginnt einen neuen Verkauf.</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>Verkauf %1 ist noch geparkt, daher wurde nichts getan. Holen Sie ihn aus den offenen Zahlungen zurück, um damit weiterzumachen.</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>Tel.: 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>Bestand %1 kann nicht verkauft werden: %2 Bitte korrigieren Sie ihn im Lager.</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles löschen</translation>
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
        <translation>Taschenrechner</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>Firmen- bzw. Geschäftsdaten</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Firmenname</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>Firmenadresse</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>Filialname oder -ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>Kassen-ID</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>Firmendaten auf Berichten und Rechnungen drucken</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>Firmenlogo</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>Logo-Pfad</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>Logogröße</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>Firmenlogo auf Berichten und Rechnungen drucken</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>Lieferdetails für Bestellungen</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Lieferadresse</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Kontaktnummer</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Produktbild auswählen</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Bilddateien (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>Verkaufsdatenbank</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>Name der Verkaufsdatenbank</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>Startnummer für Belege bzw. Rechnungen</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>Die auf Belegen bzw. Rechnungen angezeigte laufende Nummer beginnt mit dieser Zahl.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Datenbankname</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>Der Datenbankname ist leer. Bitte einen Namen für die Verkaufsdatenbank eingeben.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Laufende Nr.</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>Bitte einen gültigen Zahlenwert größer als null für die laufende Nummer eingeben.</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>Bitte einen Zahlenwert größer als null für die laufende Nummer eingeben.</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>Währungssymbol</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>Nachkommastellen der Währung (Stellen nach dem Dezimalzeichen)</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>Nachkommastellen für Endbeträge an der Kasse  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>Endbeträge werden an der Kasse gemäß dieser Einstellung gerundet</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>Dezimal- und Tausendertrennzeichen</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>Sprachformatierung wählen</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>Dezimal- und Tausendertrennzeichen unterscheiden sich je nach Sprache und Land. Bitte wählen Sie in der folgenden Liste die Sprachformatierung für Geldbeträge und Mengen.</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>BEISPIELBETRAG 12345678.32 WIRD ANGEZEIGT ALS %1 </translation>
    </message>
    <message>
        <source>AnyLanguage</source>
        <translation>Beliebige Sprache</translation>
    </message>
    <message>
        <source>English/UnitedStates</source>
        <translation>Englisch/Vereinigte Staaten</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abchasisch</translation>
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
        <translation>Albanisch</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenisch</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamesisch</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Aymara</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Aserbaidschanisch</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Baschkirisch</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Baskisch</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalisch</translation>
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
        <translation>Bretonisch</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarisch</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmanisch</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Belarussisch</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Katalanisch</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Korsisch</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Kroatisch</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tschechisch</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dänisch</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Niederländisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estnisch</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Färöisch</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Fidschianisch</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>WesternFrisian</source>
        <translation>Westfriesisch</translation>
    </message>
    <message>
        <source>Gaelic</source>
        <translation>Gälisch</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicisch</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Greenlandic</source>
        <translation>Grönländisch</translation>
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
        <translation>Haussa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebräisch</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Ungarisch</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Isländisch</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesisch</translation>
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
        <translation>Irisch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanisch</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>Kaschmiri</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kasachisch</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Kirgisisch</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Koreanisch</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdisch</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>Kirundi</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Laotisch</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latein</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Lettisch</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Litauisch</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Mazedonisch</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malagasy</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaiisch</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltesisch</translation>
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
        <translation>Marshallesisch</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongolisch</translation>
    </message>
    <message>
        <source>NauruLanguage</source>
        <translation>Nauruisch</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalesisch</translation>
    </message>
    <message>
        <source>NorwegianBokmal</source>
        <translation>Norwegisch (Bokmål)</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Okzitanisch</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Paschtu</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polnisch</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugiesisch</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Panjabi</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Quechua</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Rätoromanisch</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Rumänisch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>Samoanisch</translation>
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
        <translation>Serbisch</translation>
    </message>
    <message>
        <source>Ossetic</source>
        <translation>Ossetisch</translation>
    </message>
    <message>
        <source>SouthernSotho</source>
        <translation>Süd-Sotho</translation>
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
        <translation>Singhalesisch</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Swazi</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slowakisch</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slowenisch</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Sundanesisch</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Sardisch</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tadschikisch</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tatarisch</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetisch</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrinya</translation>
    </message>
    <message>
        <source>Tongan</source>
        <translation>Tongaisch</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>Turkmenisch</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Tahitianisch</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Uigurisch</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainisch</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Usbekisch</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamesisch</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>Volapük</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Walisisch</translation>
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
        <translation>Jiddisch</translation>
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
        <translation>Norwegisch (Nynorsk)</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnisch</translation>
    </message>
    <message>
        <source>Divehi</source>
        <translation>Dhivehi</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manx</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Kornisch</translation>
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
        <translation>Syrisch</translation>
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
        <translation>Friaulisch</translation>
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
        <translation>Wolaytta</translation>
    </message>
    <message>
        <source>Hawaiian</source>
        <translation>Hawaiisch</translation>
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
        <translation>Filipino</translation>
    </message>
    <message>
        <source>SwissGerman</source>
        <translation>Schweizerdeutsch</translation>
    </message>
    <message>
        <source>SichuanYi</source>
        <translation>Sichuan-Yi</translation>
    </message>
    <message>
        <source>Kpelle</source>
        <translation>Kpelle</translation>
    </message>
    <message>
        <source>LowGerman</source>
        <translation>Niederdeutsch</translation>
    </message>
    <message>
        <source>SouthNdebele</source>
        <translation>Süd-Ndebele</translation>
    </message>
    <message>
        <source>NorthernSotho</source>
        <translation>Nord-Sotho</translation>
    </message>
    <message>
        <source>NorthernSami</source>
        <translation>Nordsamisch</translation>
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
        <translation>Ful</translation>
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
        <translation>Nord-Ndebele</translation>
    </message>
    <message>
        <source>Rombo</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Tachelhit</source>
        <translation>Taschelhit</translation>
    </message>
    <message>
        <source>Kabyle</source>
        <translation>Kabylisch</translation>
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
        <translation>Kölsch</translation>
    </message>
    <message>
        <source>Masai</source>
        <translation>Massai</translation>
    </message>
    <message>
        <source>Soga</source>
        <translation>Soga</translation>
    </message>
    <message>
        <source>Luyia</source>
        <translation>Luhya</translation>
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
        <translation>Zentralatlas-Tamazight</translation>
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
        <translation>Awarisch</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Tschetschenisch</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Kirchenslawisch</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Tschuwaschisch</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>Cree</translation>
    </message>
    <message>
        <source>Haitian</source>
        <translation>Haitianisch</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>Herero</translation>
    </message>
    <message>
        <source>HiriMotu</source>
        <translation>Hiri-Motu</translation>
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
        <translation>Limburgisch</translation>
    </message>
    <message>
        <source>LubaKatanga</source>
        <translation>Luba-Katanga</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgisch</translation>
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
        <translation>Wallonisch</translation>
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
        <translation>Jakutisch</translation>
    </message>
    <message>
        <source>Sangu</source>
        <translation>Sangu</translation>
    </message>
    <message>
        <source>CongoSwahili</source>
        <translation>Kongo-Swahili</translation>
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
        <translation>Walserdeutsch</translation>
    </message>
    <message>
        <source>Yangben</source>
        <translation>Yangben</translation>
    </message>
    <message>
        <source>Avestan</source>
        <translation>Avestisch</translation>
    </message>
    <message>
        <source>Asturian</source>
        <translation>Asturisch</translation>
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
        <translation>Aragonesisch</translation>
    </message>
    <message>
        <source>Akkadian</source>
        <translation>Akkadisch</translation>
    </message>
    <message>
        <source>AncientEgyptian</source>
        <translation>Altägyptisch</translation>
    </message>
    <message>
        <source>AncientGreek</source>
        <translation>Altgriechisch</translation>
    </message>
    <message>
        <source>Aramaic</source>
        <translation>Aramäisch</translation>
    </message>
    <message>
        <source>Balinese</source>
        <translation>Balinesisch</translation>
    </message>
    <message>
        <source>Bamun</source>
        <translation>Bamun</translation>
    </message>
    <message>
        <source>BatakToba</source>
        <translation>Toba-Batak</translation>
    </message>
    <message>
        <source>Buginese</source>
        <translation>Buginesisch</translation>
    </message>
    <message>
        <source>Buhid</source>
        <translation>Buhid</translation>
    </message>
    <message>
        <source>Carian</source>
        <translation>Karisch</translation>
    </message>
    <message>
        <source>Chakma</source>
        <translation>Chakma</translation>
    </message>
    <message>
        <source>ClassicalMandaic</source>
        <translation>Klassisches Mandäisch</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Koptisch</translation>
    </message>
    <message>
        <source>Dogri</source>
        <translation>Dogri</translation>
    </message>
    <message>
        <source>EasternCham</source>
        <translation>Ost-Cham</translation>
    </message>
    <message>
        <source>EasternKayah</source>
        <translation>Ost-Kayah</translation>
    </message>
    <message>
        <source>Etruscan</source>
        <translation>Etruskisch</translation>
    </message>
    <message>
        <source>Gothic</source>
        <translation>Gotisch</translation>
    </message>
    <message>
        <source>Hanunoo</source>
        <translation>Hanunoo</translation>
    </message>
    <message>
        <source>Ingush</source>
        <translation>Inguschisch</translation>
    </message>
    <message>
        <source>LargeFloweryMiao</source>
        <translation>Großes Blumen-Miao</translation>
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
        <translation>Lykisch</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydisch</translation>
    </message>
    <message>
        <source>Mandingo</source>
        <translation>Malinke</translation>
    </message>
    <message>
        <source>Manipuri</source>
        <translation>Manipuri</translation>
    </message>
    <message>
        <source>Meroitic</source>
        <translation>Meroitisch</translation>
    </message>
    <message>
        <source>NorthernThai</source>
        <translation>Nordthailändisch</translation>
    </message>
    <message>
        <source>OldIrish</source>
        <translation>Altirisch</translation>
    </message>
    <message>
        <source>OldNorse</source>
        <translation>Altnordisch</translation>
    </message>
    <message>
        <source>OldPersian</source>
        <translation>Altpersisch</translation>
    </message>
    <message>
        <source>OldTurkish</source>
        <translation>Alttürkisch</translation>
    </message>
    <message>
        <source>Pahlavi</source>
        <translation>Mittelpersisch</translation>
    </message>
    <message>
        <source>Parthian</source>
        <translation>Parthisch</translation>
    </message>
    <message>
        <source>Phoenician</source>
        <translation>Phönizisch</translation>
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
        <translation>Sabäisch</translation>
    </message>
    <message>
        <source>Samaritan</source>
        <translation>Samaritanisch</translation>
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
        <translation>Tai Nüa</translation>
    </message>
    <message>
        <source>Ugaritic</source>
        <translation>Ugaritisch</translation>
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
        <translation>Marokkanisches Tamazight</translation>
    </message>
    <message>
        <source>Sub currency digits must be a whole number of 1 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>Nachkommastellen müssen eine ganze Zahl ab 1 sein, z. B. 2; „%1“ ist keine.</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>Nachkommastellen für Endbeträge müssen eine ganze Zahl ab 0 sein, z. B. 2; „%1“ ist keine.</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Währungseinstellungen</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos; ist kein gültiger Datenbankname. Ein Datenbankname besteht aus 1 bis 64 Zeichen: Buchstaben A bis Z und a bis z, Ziffern 0 bis 9 und &apos;_&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>Keine Verbindung zu &apos;%1&apos; möglich</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> Bitte stellen Sie sicher, dass der MySql-Server läuft. Wählen Sie eine gültige Datenbank für diese Version oder legen Sie eine neue an.</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>Die erste Belegnummer &apos;%1&apos; ist ungültig. Bitte eine ganze Zahl nur aus Ziffern eingeben, höchstens %2.</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>Das Skript zum Anlegen der Datenbank konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>Upgrade der Verkaufsdatenbank</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>Die aktive Verkaufsdatenbank wurde erfolgreich aktualisiert.</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>Datenbank-Upgrade</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>Die ausgewählte Lagerdatenbank wird auf die neueste Version aktualisiert. Je nach Größe der Datenbank kann dies einige Minuten dauern.</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>Die ausgewählte Verkaufsdatenbank wird auf die neueste Version aktualisiert. Je nach Größe der Datenbank kann dies einige Minuten dauern.</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>Upgrade der Hauptdatenbank</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>Ihre Hauptdatenbank (Lager) wurde erfolgreich aktualisiert. Diese Version enthält eine neue Funktion: Im Benutzerdialog können Sie Sicherheitsfragen für den Benutzer ADMINISTRATOR festlegen. So können Sie sich auch bei vergessenem Passwort anmelden. Bitte legen Sie die Sicherheitsfragen jetzt fest.</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>Ihre Hauptdatenbank (Lager) wurde erfolgreich aktualisiert. Bestellungen haben jetzt ein Feld für den Zahlungsstatus. Bitte prüfen Sie Ihre Bestellungen und aktualisieren Sie die Felder Zahlungsstatus und bezahlter Betrag. </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>Die Passwörter dieser Benutzer konnten nicht übernommen werden: %1. Sie können sich erst anmelden, wenn ein ADMINISTRATOR-Benutzer jedem im Dialog Benutzer ein neues Passwort gibt. Das Passwort eines ADMINISTRATOR-Benutzers kann am Anmeldebildschirm (&quot;Administrator-Passwort festlegen...&quot;) setzen, wer eine Anmeldung am Datenbankserver eingibt, die diese Datenbank beschreiben darf.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos; ist keine gültige Datenbank für diese Version. Wählen Sie eine gültige Datenbank für diese Version oder legen Sie eine neue an.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>Der Datenbankserver läuft, hat aber &apos;%1&apos; abgelehnt: %2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>Die Datenbank steht nicht mehr auf Version %1: Ein anderes Programm hat sie möglicherweise inzwischen aktualisiert.</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>Die Kategorien und Steuersätze der verkauften Zeilen werden aus der Lagerdatenbank ihrer Produkte gelesen.</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>Wählen Sie die Lagerdatenbank, zu der diese Verkäufe gehören, als aktive aus und öffnen Sie diese Verkaufsdatenbank dann erneut.</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>Es ist keine Lagerdatenbank ausgewählt.</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>Der Server enthält keine Lagerdatenbank &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>Die Lagerdatenbank &apos;%1&apos; enthält keines der verkauften Produkte.</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>Upgrade der Datenbank &apos;%1&apos;: Schritt %2 von %3, von %4 auf %5. Bitte warten...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>Die Datenbank wird aktualisiert.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>Die Datenbank &apos;%1&apos; konnte nicht aktualisiert werden: Schritt %2 von %3, von %4 auf %5, ist fehlgeschlagen: %6

Die Datenbank bleibt auf Version %4 und kann von dieser Version des Programms nicht verwendet werden. Vom fehlgeschlagenen Schritt zählt nichts: Er läuft beim nächsten Öffnen der Datenbank erneut von Anfang an.</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>Ein Passwort konnte nicht gehasht werden.</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>Ohne Uhrzeit gespeicherte Verkäufe: %1. Sie tragen jetzt die Uhrzeit %2, außerhalb jedes Zeitraums, den die Berichte abfragen, wie schon zuvor.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>Benutzer, deren Rolle diese Version nicht kannte: %1. Jede solche Rolle bleibt unter ihrem eigenen Namen erhalten und darf kein Modul verwenden: Ihre Benutzer können sich anmelden, aber nichts verwenden, bis ein ADMINISTRATOR-Benutzer der Rolle in der Rollenverwaltung ihre Module gibt. Die Rollen und ihre Benutzer: %2.</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>Bestellungen, deren Status diese Version nicht kannte: %1. Sie sind jetzt Entwürfe, die keinen Bestand ändern: Bitte prüfen Sie sie und setzen Sie ihren Status. Die Bestellungen und ihr alter Status: %2.</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>Kein Preis ohne Steuer ergibt %1 mit Steuer zu %2 %: Es werden %3 berechnet.</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>Es wurde keine E-Mail vorbereitet: Die Adresse oder der Betreff enthält einen Zeilenumbruch. Bitte die E-Mail-Adresse korrigieren.</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>Kein E-Mail-Programm hat die E-Mail geöffnet. Ihr Entwurf mit der angehängten PDF-Datei wurde nach %1 geschrieben: Bitte mit dem E-Mail-Programm öffnen.</translation>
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
        <translation>Diese Meldung nicht mehr anzeigen      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>AUSGABENVERWALTUNG</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Neu hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Suche ein-/ausblenden</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>Ausgabedatum   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Sortieren der Datentabelle aktivieren</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>BETRAG</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Ausgabe löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>Möchten Sie %1 ausgewählte Ausgabe(n) wirklich löschen?</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>%1 von %2 ausgewählten Ausgaben konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>AUSGABENBERICHT</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>Eine Ausgabe kann nicht negativ sein: Geben Sie den ausgegebenen Betrag ein, 0 oder mehr.</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>Eine Ausgabe muss unter %1 liegen.</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>Regionale Einstellungen</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>Sprache der Benutzeroberfläche</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>Trennzeichen für Import und Export</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>Trennzeichen für CSV-Dateien</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>Skalierung (Größe von Text und anderen Bedienelementen)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>Anzeigedesign</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Dunkles Design</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Helles Design</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>Kein Design</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>Teilartikel-Modus</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>Aktivieren Sie diese Option, wenn Sie Teilmengen verkaufen und verwalten möchten. Das ist nützlich, wenn Sie in Teilmengen verkaufen, z. B. 500g aus einer 1000g-Packung oder eine Flasche aus einem Sechserpack.</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>Teilartikel-Modus aktivieren     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> Was ist das? </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>Suche mit Autovervollständigung</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>Treffer beginnen mit dem Suchbegriff</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>Treffer enthalten den Suchbegriff</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 Stunden</translation>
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
        <translation>Sprachänderung</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Die Spracheinstellung wurde geändert.  Damit die Änderungen wirksam werden, wird Tillvane jetzt neu gestartet. Ja für automatischen Neustart, Nein für späteren manuellen Neustart.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Skalierung</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Der Skalierungsmodus wurde geändert. Damit die Änderungen wirksam werden, wird Tillvane jetzt neu gestartet. Ja für automatischen Neustart, Nein für späteren manuellen Neustart.</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Der Skalierungsfaktor wurde geändert. Damit die Änderungen wirksam werden, wird Tillvane jetzt neu gestartet. Ja für automatischen Neustart, Nein für späteren manuellen Neustart.</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>Hilfe zu Teilartikeln</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dieser Modus ist nützlich, wenn Sie die verkauften Mengen genau steuern möchten. Aktivieren Sie ihn, wenn Sie Teilmengen verkaufen möchten.&lt;/p&gt; &lt;p&gt;Beispiel: Sie legen einen Zwölferpack Cola-Flaschen als Produkt an und möchten sowohl einzelne Flaschen als auch den ganzen Pack verkaufen. Ist dieser Modus  aktiviert, wird der Preis für eine Flasche automatisch berechnet und Sie können die Anzahl der Flaschen als Teilmenge eingeben. &lt;/p&gt; &lt;p&gt;Ein weiteres Beispiel sind Artikel, deren Preis nach Gewicht berechnet wird. Sie können etwa den  Preis für 1Kg Zucker im System erfassen. Ist dieser Modus aktiviert, berechnet das System den Preis für Zucker in Gramm  automatisch.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Aktueller Benutzer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Firmenname&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Filial-ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Währungssymbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Bezeichnung der Umsatzsteuer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Kassen-ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>Lagerübersicht</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Lieferanten gesamt&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Produkte gesamt&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Lagerartikel gesamt&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Einkaufswert des Lagers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Kunden gesamt&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Bestellungen gesamt&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>Verkaufsübersicht</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Umsatz heute&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Umsatz gestern&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Umsatz der letzten 7 Tage&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Schnellzugriff</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>Produkte hinzufügen</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>Bestand hinzufügen</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Datensicherung</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Datenbanken</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Lieferanten</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>NICHT FESTGELEGT</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NICHT VERFÜGBAR</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>Modulberechtigung</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>Sie dürfen die Systemberichte nicht öffnen. Bitte wenden Sie sich an den ADMINISTRATOR von Tillvane und fordern Sie Berechtigungen für die Berichtsverwaltung an.</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>Optionen für den Lagerexport</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>Bitte angeben, ob Einkaufs- und Verkaufspreise mit oder ohne Steuer exportiert werden sollen</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Einkaufspreis</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>Mit Steuer</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Ohne Steuer</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>Bitte angeben, ob Einkaufs- und Verkaufspreise mit oder ohne %1 exportiert werden sollen</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Mit %1</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Ohne %1</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>IMPORT UND AKTUALISIERUNG VON PRODUKTEN, LAGER ODER BESTAND</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>SCHRITT 1                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>Erzeugen Sie mit den folgenden Schaltflächen eine CSV-Vorlage (kommagetrennt) oder eine Beispieldatei.</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>Beispiel-CSV-Datei für den Import erzeugen</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>Import-/Aktualisierungsvorlage erzeugen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>SCHRITT 2</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>Öffnen Sie die in SCHRITT 1 erzeugte Vorlage in Excel oder einem anderen Programm Ihrer Wahl. Tragen Sie die Daten ein und speichern Sie die Datei als CSV (reine Textdatei ohne Formatierung). Die Datei sollte sich auch im Editor oder einem anderen Texteditor öffnen lassen. Beachten Sie, dass nur zwei Spalten Pflicht sind: Kategorie und Produktname. Ergänzen Sie die übrigen Angaben nach Bedarf. Existieren Produkte und Bestände mit der angegebenen Artikelnummer bzw. dem Bestandscode bereits, werden sie aktualisiert. Andernfalls werden neue Produkte und Bestände angelegt.</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>SCHRITT 3</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>Öffnen Sie die in SCHRITT 2 gespeicherte Datei über die Schaltfläche Importieren. Alle Daten werden hinzugefügt oder aktualisiert</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>CSV-Datei importieren</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>Einstellungen für CSV-Trennzeichen öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>Format der Importdatei</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mit diesem Werkzeug importieren Sie vorhandene Tabellendaten im &lt;b&gt;CSV&lt;/b&gt;-Format und aktualisieren Produkt- und Bestandsdaten.&lt;/p&gt;&lt;p&gt;Bitte tragen Sie die Daten je nach Bedarf und Verfügbarkeit in die Datei ein. Nur zwei Felder sind Pflicht: &lt;b&gt;Kategorie&lt;/b&gt; und &lt;b&gt;Produktname&lt;/b&gt;. Ohne Artikelnummer wird dem Produkt automatisch eine neue Nummer zugewiesen, ebenso beim Bestandscode: Ohne Bestandscode wird ein neuer Code erzeugt und dem Bestand zugewiesen. Ist ein Code (für Produkt und Bestand) angegeben und existiert er bereits im System, werden die vorhandenen Produkt- und Bestandsdaten aktualisiert.&lt;/p&gt;&lt;p&gt;Für Verkaufs- und Einkaufspreise gibt es je zwei Spalten: eine für Preise &lt;b&gt;inklusive %1&lt;/b&gt; und eine für Preise &lt;b&gt;mit %1&lt;/b&gt;. Sie müssen nicht beide Spalten ausfüllen. Füllen Sie die Spalte mit Preisen mit %1 oder ohne %1 aus, je nachdem, was vorliegt und Ihren Anforderungen entspricht, und lassen Sie die andere Spalte leer.&lt;/p&gt;&lt;p&gt;In der Spalte &lt;b&gt;Dienstleistung&lt;/b&gt; geben Sie y oder n ein, ebenso in der Spalte &lt;b&gt;Einheitenname drucken&lt;/b&gt;, wenn der Einheitenname des Produkts auf Belegen gedruckt werden soll.&lt;/p&gt;&lt;p&gt;Übrige Angaben füllt das System mit Standardwerten. Sie können auch eine Beispiel-CSV-Datei mit Daten erzeugen und mit dem Import experimentieren.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>Bestand importieren</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Datendateien (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Die Datei %1 konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Import gestartet. Bitte warten...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein Barcode-Scanner an der Kasse liest den &lt;b&gt;Lagercode&lt;/b&gt;: Tragen Sie den auf der Ware gedruckten Barcode (ihre EAN oder UPC) in die Spalte &lt;b&gt;Lagercode&lt;/b&gt; ein. Ein an der Kasse gescannter Produktcode findet keinen Artikel.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Zahlen werden so geschrieben, wie der Export sie schreibt: mit &lt;b&gt;%1&lt;/b&gt; als Dezimalzeichen und ohne Tausendertrennzeichen, zum Beispiel &lt;b&gt;%2&lt;/b&gt;. Eine Zeile mit einer Zahl in anderer Form wird abgelehnt und im Protokoll aufgeführt. Ein Wert, der das Trennzeichen, ein Anführungszeichen oder einen Zeilenumbruch enthält, wird in doppelte Anführungszeichen gesetzt; ein Anführungszeichen darin wird verdoppelt.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;CSV steht für &lt;b&gt;kommagetrennte Werte&lt;/b&gt;; normalerweise dient das Komma(,) als Trennzeichen. In Tillvane können Sie Komma(,), Semikolon (;) oder (Tab) als  Trennzeichen wählen. Dies lässt sich im Einstellungsdialog unter Allgemein ändern. &lt;/p&gt; &lt;p&gt;Laut Ihren aktuellen Einstellungen ist das Trennzeichen &lt;b&gt;%1&lt;/b&gt; . Die Werte in Ihrer Importdatei müssen also durch das Trennzeichen &lt;b&gt;%2&lt;/b&gt; getrennt sein.&lt;/p&gt; &lt;p&gt;Die Anzahl der Spalten in der CSV-Datei hängt davon ab, ob Sie den &lt;b&gt;Teilartikel-Modus&lt;/b&gt; auf der Seite Allgemein des Einstellungsdialogs aktiviert haben. Nach Ihrer aktuellen Auswahl  muss die CSV-Datei &lt;b&gt;%3&lt;/b&gt; Spalten enthalten; eine Datei mit %4 Spalten, von einer Kasse mit der anderen Einstellung geschrieben, wird ebenfalls gelesen. Bitte stellen Sie sicher, dass Ihre Importdatei diesen Regeln entspricht, sonst werden die Zeilen, die ihnen nicht entsprechen, abgelehnt und im Protokoll aufgeführt. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>Lager verwalten</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>LAGERVERWALTUNG</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Suche ein-/ausblenden</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Bestandscode</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Chargennummer</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>Ablaufdatum    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Sortieren der Datentabelle aktivieren</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Bild anzeigen</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Neu hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>Umlagern...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  Barcodes erzeugen  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Teilmenge</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>Einkaufspreis pro Stück</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Verkaufspreis ohne %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Meldebestand</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Nachbestellmenge</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>ZEILE WÄHLEN UND DOPPELKLICKEN ODER AUSWÄHLEN DRÜCKEN.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Artikel bearbeiten</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>Kein Artikel ausgewählt. Bitte in der Tabelle oben auswählen</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Artikel löschen</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>Bestandsartikel löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>Möchten Sie %1 ausgewählte Bestandsartikel wirklich löschen?</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>%1 der ausgewählten Bestandsartikel konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Spalten ein-/ausblenden</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Spalten ein- oder ausblenden&lt;/b&gt; Mit einem Rechtsklick irgendwo in die Tabelle öffnen Sie ein Kontextmenü. Damit können Sie Spalten für eine bessere Übersicht ein- oder ausblenden&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>LAGERBERICHT</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>BESTAND SUCHEN</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 muss eine ganze Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1 muss eine ganze Zahl ab %2 sein.</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>Die Etiketten passen nicht in die Seitenbreite: %1 Spalten zu %2 Pixeln benötigen %3 Pixel, die Seite ist %4 Pixel breit.</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>Die Etiketten passen nicht in die Seitenhöhe: %1 Zeilen zu %2 Pixeln benötigen %3 Pixel, die Seite ist %4 Pixel hoch.</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Barcode-Breite</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Barcode-Höhe</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Barcode-Abstand</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Menge pro Code</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Zeilen pro Seite</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Spalten pro Seite</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%1 Codes mit je %2 Etiketten ergeben %3 Etiketten; höchstens %4 können auf einmal gedruckt werden.</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>Die Barcode-Höhe muss größer als %1 sein, damit unter den Zeilen für Name und Preis Platz für das Symbol bleibt.</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>Spalten ein- und ausblenden...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Bitte alle Spalten markieren, die angezeigt werden sollen</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Spalten ein-/ausblenden</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Bild anzeigen</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>MySQL-Server</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>Verbindungseinstellungen...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Benutzernamen eingeben</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Passwort vergessen?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>Hauptdatenbank (Lager) wechseln...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;Mit der Schaltfläche links können Sie die derzeit aktive Hauptdatenbank (Lager) wechseln. Die Lagerdatenbank ist die Hauptdatenbank, gegen die Ihre Anmeldedaten geprüft werden. Nach Klick auf die Schaltfläche links öffnet sich ein weiterer Dialog. Dort können Sie eine andere vorhandene Tillvane-Lagerdatenbank auf Ihrem Datenbankserver wählen – auf Ihrem lokalen PC, einem anderen PC im Netzwerk oder sogar in der Cloud..&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>Passwort-Wiederherstellung</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>Ihren Benutzernamen eingeben</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>Dieser Benutzer existiert nicht im System.</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>Bitte wenden Sie sich an den Benutzer ADMINISTRATOR von Tillvane, um Ihr Passwort zurückzusetzen. Nur der Benutzer ADMINISTRATOR darf Passwörter ändern oder zurücksetzen.</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>Sie werden gebeten, die Sicherheitsfragen zu beantworten, die Sie beim Anlegen des Benutzers festgelegt haben. Nach erfolgreicher Prüfung werden Sie im System angemeldet.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>Bitte geben Sie einen gültigen Benutzernamen und ein gültiges Passwort ein</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>Anmeldung fehlgeschlagen. Bitte versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>Die Benutzer können nicht aus der Inventardatenbank gelesen werden. Bitte prüfen Sie den Datenbankserver</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>Administrator-Passwort festlegen...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>Administrator-Passwort festlegen</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>Der Anmeldename des ADMINISTRATOR-Benutzers und zweimal das neue Passwort.</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>Das Passwort eines ADMINISTRATOR-Benutzers festzulegen erfordert eine Anmeldung am Datenbankserver, die die Inventardatenbank beschreiben darf.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>Keine Daten angegeben. Bitte gültige Daten eingeben.</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>Das Passwort stimmt nicht mit „Passwort wiederholen“ überein. Bitte den Wert prüfen.</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>Das neue Passwort ist festgelegt. Bitte melden Sie sich damit an.</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>Die Inventardatenbank hat keinen ADMINISTRATOR-Benutzer mit diesem Anmeldenamen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>Diese Anmeldung am Datenbankserver darf die Inventardatenbank nicht beschreiben. Es wurde nichts geändert.</translation>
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
        <translation>&amp;Benutzer</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>&amp;Produkte</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>&amp;Einkauf</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>&amp;Verkäufe</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Lager</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>&amp;Ausgaben</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Berichte</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>Hauptsymbolleiste</translation>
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
        <translation>Extras</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Lager</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Einkauf</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Ausgaben</translation>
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
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Produktverwaltung</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>Lagerverwaltung</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>Einkaufsverwaltung</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>Verkaufsverwaltung</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>Ausgabenverwaltung</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>Lagerdatenbank

STATUS : AUS</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>Verkaufsdatenbank

STATUS : AUS</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>&amp;Anmelden...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>Ab&amp;melden</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>Ben&amp;utzer verwalten...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>&amp;Rollen verwalten...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>&amp;Kasse starten...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>Kasse starten</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>Produkte &amp;verwalten</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>Neues &amp;Produkt hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>&amp;Einkauf verwalten</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>Neue &amp;Bestellung hinzufügen</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>Verkäufe verwalten</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>Lager &amp;verwalten</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>Neue &amp;Charge hinzufügen...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>Lager &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>Lager &amp;exportieren...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>&amp;Ausgaben verwalten...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>&amp;Ausgabe hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>&amp;Berichtsverwaltung</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Barcode-Generator</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>&amp;Kategorien verwalten...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>&amp;Lieferanten verwalten...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>Kun&amp;den verwalten...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Datensicherung...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>&amp;Datenbanken...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>&amp;MySQL-Server...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>&amp;Schnellzahlung einrichten...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>Navigator &amp;ausblenden</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>Navigator an&amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>&amp;Helles Design</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>&amp;Dunkles Design</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>&amp;Kein Design</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>&amp;Support...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>Benutzer&amp;handbuch...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>&amp;Tutorials...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>Über &amp;Tillvane...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>Einstellungen werden initialisiert...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Anmelden/Abmelden</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>Keine Lagerdatenbank aktiv. Bitte legen Sie eine neue Datenbank an oder wählen Sie eine vorhandene über die Option „Datenbanken“</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;Die Anmeldung ist derzeit deaktiviert, da kein Benutzer &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; existiert. Bitte legen Sie im Dialog &lt;b&gt;Benutzer&lt;/b&gt; einen Benutzer &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; an, um diese Funktion zu aktivieren.</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>Lagerdatenbank

STATUS : AN</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>Verkaufsdatenbank

STATUS : AN</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>&amp;Datenbank wechseln...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>Eine andere Inventardatenbank mit der Anmeldung am Datenbankserver wählen</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>Die Einstellungen dieses Computers beginnen neu, aber der Datenbankserver enthält die Datenbanken eines Geschäfts. Die Einstellungen des ersten Starts erfordern eine Anmeldung am Datenbankserver; ohne sie melden Sie sich bitte als Benutzer des Geschäfts an.</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>Erster Start</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>Willkommen bei Tillvane Network. Dies ist der erste Start auf diesem Computer.

Die Einstellungen öffnen sich jetzt auf der Seite des Datenbankservers: Geben Sie Adresse und Anmeldung des Servers ein (Serververbindung...), dann legen Sie die Inventar- und Verkaufsdatenbank an oder wählen sie (Datenbanken verwalten...). Die übrigen Einstellungen können warten.

Danach fragt das Programm nach seinem ersten ADMINISTRATOR-Benutzer, der sich dann anmeldet.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>Auf diesem Computer ist keine Inventardatenbank gewählt, und der Datenbankserver %1, Port %2 ist nicht erreichbar. Bitte stellen Sie sicher, dass er läuft, oder korrigieren Sie die Verbindungseinstellungen.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>Auf diesem Computer ist keine Inventardatenbank gewählt, und der Datenbankserver enthält die Datenbanken eines Geschäfts. Bitte wählen Sie die Inventardatenbank mit der Anmeldung am Datenbankserver.</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>Diese Inventardatenbank hat gerade ihren ersten ADMINISTRATOR-Benutzer erhalten: Das Programm öffnet sich, nachdem sich dieser ADMINISTRATOR einmal angemeldet hat.</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>Die Inventardatenbank %1 hat keinen ADMINISTRATOR-Benutzer, enthält aber die Daten eines Geschäfts, oder der Datenbankserver enthält weitere Inventardatenbanken. Ihren ersten ADMINISTRATOR-Benutzer anzulegen erfordert eine Anmeldung am Datenbankserver, die sie beschreiben darf; &quot;Datenbank wechseln...&quot; im Menü Benutzer wählt eine andere.</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>Kategorien verwalten</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>Als PDF &amp;speichern</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>Produktkategorien</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>Ausgabenkategorien</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>PRODUKTKATEGORIEN</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>AUSGABENKATEGORIEN</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>Kategorie konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>Kategorie konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>Kategorie konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>Kategorie kann nicht gelöscht werden, da im System Datensätze zu dieser Kategorie existieren</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>Kategorie existiert bereits im System</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 ist zu lang: höchstens %2 Zeichen.</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>Kunden verwalten</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Nach Name, Adresse, E-Mail oder Kontakt filtern</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Ergebnisse filtern</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Sortieren der Datentabelle aktivieren</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Der Name</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>Die Adresse</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>Die E-Mail</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>Die Kontaktnummer</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>%n Zeile konnte nicht importiert werden.</numerusform>
            <numerusform>%n Zeilen konnten nicht importiert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>ZUM AUSWÄHLEN DOPPELT AUF EINE ZEILE KLICKEN ODER AUSWÄHLEN VERWENDEN</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Kontaktnummer</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>Kunde konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>Kunde konnte nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>Kunde konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>KUNDENBERICHT</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Kundenimport</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Im nächsten Schritt werden Sie nach der CSV-Datei mit den Kundendaten gefragt. Diese Datei muss genau das Format haben, das die Exportfunktion für Kundendaten erzeugt. Mit dieser Datei können Sie vorhandene Kundendaten aktualisieren oder neue Kunden hinzufügen.&lt;p&gt; &lt;p&gt;&lt;b&gt;Importvorlage:&lt;/b&gt; Eine Importvorlage erhalten Sie, indem Sie zuerst die Kundendaten in eine CSV-Datei exportieren. Dasselbe Format wird für den Import der Kundendaten verwendet.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Datendateien (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Import gestartet. Bitte warten...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>Datensatz %1 wird verarbeitet</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Ungültige Zeile bei Index %1</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Import/Aktualisierung</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>Zeilen nach der Kopfzeile: %1.</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>Datenbanken anlegen</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>Aktive Lagerdatenbank</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>Keine Lagerdatenbank ausgewählt</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>Vorhandene Lagerdatenbank wählen</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>Neue Lagerdatenbank anlegen</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>Lagerdatenbank </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>Aktive Verkaufsdatenbank</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>Keine Verkaufsdatenbank ausgewählt</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>Vorhandene Verkaufsdatenbank wählen</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>Neue Verkaufsdatenbank anlegen</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    Verkaufsdatenbank     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>MySql-Server...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>Ein Datenbankname darf nur die Buchstaben A bis Z und a bis z, die Ziffern 0 bis 9 und den Unterstrich enthalten und höchstens 64 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>Datenbank wechseln</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>Keine aktive Verkaufsdatenbank</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>Keine aktive Lagerdatenbank</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In diesem Dialog können Sie neue &lt;b&gt;Lager&lt;/b&gt;- und &lt;b&gt;Verkaufs&lt;/b&gt;datenbanken anlegen oder vorhandene aus den Listen wählen.&lt;/p&gt;&lt;p&gt;Mehrere Computer und Tablets mit Tillvane Network können einen MySQL-Server gemeinsam nutzen und mit denselben Datenbanken arbeiten.&lt;/p&gt;&lt;p&gt;Der MySQL-Server ist kostenlos. Er kann auf diesem Computer, auf einem eigenen Computer in Ihrem Netzwerk oder in der Cloud laufen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Datenbanken</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>Lagerdatenbank</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Dies scheint keine gültige Lagerdatenbank für diese Version zu sein. Wählen Sie eine Datenbank aus der Liste und stellen Sie sicher, dass der MySql-Server läuft.</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>Verkaufsdatenbank</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Dies scheint keine gültige Verkaufsdatenbank für diese Version zu sein. Wählen Sie eine Datenbank aus der Liste und stellen Sie sicher, dass der MySql-Server läuft.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>Keine Verbindung zum MySql-Server möglich.</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Datenbankname</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>Name der Lagerdatenbank</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>Neue Lagerdatenbank erfolgreich geöffnet</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>Neue Verkaufsdatenbank erfolgreich geöffnet</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>Die für diese Auswahl eingegebene Anmeldung am Datenbankserver darf die Lagerdatenbank %1 (ihre Produkte, Bestände und Benutzer) nicht schreiben. Sie wurde nicht ausgewählt.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>Der Datenbankserver läuft, hat aber die Anmeldung dieses Computers abgelehnt: %1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>Rollen verwalten</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>Berechtigungen festlegen...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>KASSE</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>PRODUKTVERWALTUNG</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>LAGERVERWALTUNG</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>VERKAUFSVERWALTUNG</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>EINKAUFSVERWALTUNG</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>AUSGABENVERWALTUNG</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>ROLLENVERWALTUNG</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>KATEGORIENVERWALTUNG</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>BERICHTSVERWALTUNG</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>KUNDENVERWALTUNG</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>LIEFERANTENVERWALTUNG</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>BENUTZERVERWALTUNG</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>DATENBANKVERWALTUNG</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>EINSTELLUNGEN</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>BARCODE-GENERATOR</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>DATENSICHERUNG</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>VERKAUFS- &amp; LAGERÜBERSICHT</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rollen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>Rolle existiert bereits im System</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>Keine Rolle ausgewählt. Bitte zuerst eine Rolle wählen.</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>Diese Rolle kann nicht zum System hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>Rolle aktualisieren</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>Dies ist eine Systemrolle und kann nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>Diese Rolle kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>Rolle löschen</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>Dies ist eine Systemrolle und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>Rolle kann nicht gelöscht werden, da dieser Rolle im System Benutzer zugeordnet sind</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>Diese Rolle kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>Berechtigungen festlegen</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>Dies ist eine Systemrolle mit Zugriff auf alle Module.</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>Bitte alle Module markieren, die für diese Rolle erlaubt sind</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>Modulberechtigungen</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>Die Berechtigungen dieser Rolle können nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>Rollenname</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>Benutzer verwalten</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Anmeldename</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Passwort wiederholen</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>Fragen zur Passwort-Wiederherstellung bearbeiten...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>Rollen- und Berechtigungsverwaltung...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>Das Passwort stimmt nicht mit „Passwort wiederholen“ überein. Bitte den Wert prüfen.</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>Bitte notieren Sie sich Ihr Passwort. Bei der nächsten ANMELDUNG müssen Sie dieses Passwort eingeben. Bitte legen Sie auch Fragen und Antworten zur Passwort-Wiederherstellung für diesen Benutzer fest.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>Keine Daten angegeben. Bitte gültige Daten eingeben.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>Dieser Benutzer existiert bereits im System. Bitte einen anderen Benutzernamen wählen.</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>Dieser Benutzer kann nicht zum System hinzugefügt werden</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Benutzerrolle</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die zugewiesenen Berechtigungen dieser Rolle ändern Sie über die Schaltfläche &lt;b&gt;&apos;Rollen- &amp; Berechtigungsverwaltung&apos;&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;Dieser Benutzer hat nur Zugriff auf die Module, die seiner Benutzerrolle erlaubt sind. Benutzer mit der Rolle &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; oder andere Benutzer mit der Berechtigung Rollenverwaltung können Berechtigungen ändern. &lt;/p&gt;&lt;p&gt;Bitte legen Sie auch die Fragen und Antworten zur Passwort-Wiederherstellung für den Benutzer ADMINISTRATOR fest. Falls Sie das Passwort des Benutzers ADMINISTRATOR vergessen, können Sie es so zurücksetzen. Die Passwörter aller anderen Benutzer kann der Benutzer ADMINISTRATOR zurücksetzen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Benutzer aktualisieren</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;Bitte wählen Sie zuerst einen Benutzer in der Tabelle aus und aktualisieren Sie dann die Daten.&lt;/p&gt;&lt;p&gt;Wenn Sie das Passwort des ausgewählten Benutzers nicht ändern möchten, lassen Sie das Feld leer. Wenn Sie das Passwort eines vorhandenen Benutzers ändern möchten, geben Sie bitte das neue Passwort ein.&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>Keine Daten angegeben. Bitte gültige Daten eingeben. Wenn Sie das Passwort nicht ändern möchten, lassen Sie das Feld leer.</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>Dieser Benutzer existiert bereits im System. Bitte einen anderen wählen.</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>Dieser Benutzer kann nicht aktualisiert werden</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Benutzer löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>Möchten Sie diesen Benutzer wirklich aus dem System entfernen?</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>Benutzer aus dem System gelöscht.</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>Dieser Benutzer kann nicht aus dem System gelöscht werden.</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>Wiederherstellungsfragen</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>Bitte wählen Sie zuerst den Benutzer in der Tabelle oben aus. Der  Benutzer muss vom Typ ADMINISTRATOR sein. Wiederherstellungsfragen können nur für Benutzer vom Typ ADMINISTRATOR festgelegt werden, während ein Benutzer vom Typ ADMINISTRATOR die Passwörter aller anderen Benutzer festlegen kann.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Melden Sie sich jetzt als dieser ADMINISTRATOR-Benutzer an.&lt;/p&gt;&lt;p&gt;Legen Sie dann bitte unter &lt;b&gt;Benutzer&lt;/b&gt; die Fragen und Antworten zur Passwortwiederherstellung dieses Benutzers fest: Benutzer auswählen und &lt;b&gt;&apos;Fragen zur Passwortwiederherstellung bearbeiten...&apos;&lt;/b&gt; drücken. Falls Sie das Passwort des ADMINISTRATOR-Benutzers vergessen, können Sie es so zurücksetzen. Für alle anderen Benutzer kann der ADMINISTRATOR-Benutzer die Passwörter zurücksetzen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>Dies ist der letzte ADMINISTRATOR-Benutzer: Er behält die Rolle ADMINISTRATOR, sonst könnte niemand mehr die Benutzer verwalten. Bitte geben Sie zuerst einem anderen Benutzer die Rolle ADMINISTRATOR.</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>Dies ist der letzte ADMINISTRATOR-Benutzer, und er wird nicht gelöscht: Niemand könnte mehr die Benutzer verwalten. Bitte geben Sie zuerst einem anderen Benutzer die Rolle ADMINISTRATOR.</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>Lieferanten verwalten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Nach Name, Adresse, E-Mail oder Kontakt filtern</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Ergebnisse filtern</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Sortieren der Datentabelle aktivieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>Lieferanten-ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Kontaktnummer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 ist zu lang: höchstens %2 Zeichen.</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>Dieser Lieferant kann nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>Kann nicht aktualisiert werden, da dies der Standard-Systemlieferant für „keine Auswahl“ ist.</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>Dieser Lieferant kann nicht aktualisiert werden.</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>Kann nicht gelöscht werden, da dies der Standard-Systemlieferant für „keine Auswahl“ ist.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>Dieser Lieferant kann nicht gelöscht werden, da Bestandsartikel von ihm existieren.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>Dieser Lieferant kann nicht gelöscht werden, da Bestellungen für ihn existieren.</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>Dieser Lieferant kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>LIEFERANTENBERICHT</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Lieferantenimport</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Im nächsten Schritt werden Sie nach der CSV-Datei mit den Lieferantendaten gefragt. Diese Datei muss genau das Format haben, das die Exportfunktion für Lieferantendaten erzeugt. Mit dieser Datei können Sie vorhandene Lieferantendaten aktualisieren oder neue Lieferanten hinzufügen.&lt;p&gt; &lt;p&gt;&lt;b&gt;Importvorlage:&lt;/b&gt; Eine Importvorlage erhalten Sie, indem Sie zuerst die Lieferantendaten in eine CSV-Datei exportieren. Dasselbe Format wird für den Import der Lieferantendaten verwendet.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Datendateien (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Import gestartet. Bitte warten...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>Datensatz %1 wird verarbeitet</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Ungültige Zeile bei Index %1</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>Import/Aktualisierung abgeschlossen.</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>%1 von %2 Zeilen konnten nicht importiert werden (Zeilen %3).</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Import/Aktualisierung</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane-Kurzanleitung</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Rückgabemodus</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Anmelden/Abmelden</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Produktbilder</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Kundenauswahl</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Verkaufsdetails</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Produktverwaltung</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Bestellung</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Produkt hinzufügen</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Einheitenname drucken</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Datenbanken</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>Bestand bearbeiten</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Datenexport</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>Servereinstellungen</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Barcode-Generator</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Ausgabe für Bestellung</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Artikel löschen</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Verkaufsbericht</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Benutzerrolle</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Lagerexport</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Ordner für Produktbilder</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Benutzer aktualisieren</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Kundenimport</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Lieferantenimport</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Wareneingang buchen</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Offene Zahlung</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Spalten ein-/ausblenden</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Druckrichtung</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Tastenanordnung</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Zweitdruck als PDF</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>Modulberechtigung</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>Sie dürfen diese Funktion nicht verwenden. Bitte wenden Sie sich an den ADMINISTRATOR von Tillvane und fordern Sie die gewünschten Berechtigungen an.</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>Weitere Optionen</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>Tastenkürzel &amp;&amp; Anleitung anzeigen</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>Bildschirm-Ziffernblock anzeigen</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>Taschenrechner anzeigen</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>Einstellungsdialog anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Bestand umlagern</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>Quell-Bestandscode</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>Quellmenge</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>Umzulagernde Menge</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>In vorhandenen Bestand umlagern</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>Ziel-Bestandscode</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>Zielbestand wählen</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>Neuer Bestandscode</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>Automatisch erzeugen</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>Zielort</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Umlagern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>Fehler: Quell- und Zielbestand sind identisch.</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>Fehler: Der Zielbestand gehört nicht zum selben Produkt wie der Quellbestand.</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>Fehler: Bitte eine Menge größer als 0 eingeben.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>Fehler: Bitte eine gültige Menge eingeben.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>Fehler: Bitte eine gültige Menge eingeben, die höchstens dem Quellbestand entspricht.</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>%1 Bestandsartikel erfolgreich in den Zielbestand umgelagert.</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>%1 Bestandsartikel erfolgreich in den Zielbestand umgelagert.</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>Fehler: Der Zielwert ist leer. Bitte einen gültigen Wert eingeben oder automatisch erzeugen lassen.</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>Fehler: Der Zielwert ist bereits einem anderen Bestand zugeordnet. Bitte einen anderen wählen oder automatisch erzeugen lassen.</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>Fehler: Der Quellbestand existiert nicht mehr.</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>Fehler: Der Bestand konnte nicht umgelagert werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>Bestandscode eingeben oder auswählen</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>Fehler: Bitte Zielbestand auswählen oder eingeben.</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>Fehler: Kein Bestand des Quellprodukts hat den Code %1. Bitte einen anderen Zielbestand auswählen oder eingeben.</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>Fehler: Ein Bestandscode kann höchstens %1 Zeichen enthalten, ein Lagerort %2.</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>MySql-Serververbindung</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>Serververbindung...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>MySql-Datenbanken</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>Datenbanken verwalten...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>Ziffernblock</translation>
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
        <translation>Rücktaste</translation>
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
        <translation>darf nicht unter 0 liegen</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>muss unter %1 liegen</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>muss zwischen 0 und 100 % liegen</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>muss 0 oder mehr und unter 100 % sein</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>muss zwischen 0 und %1 liegen</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>Der Wert %2 für %1 %3.</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>Kein Index ordnet diese Spalte: Ist nach ihr sortiert, liest jede Seite einer großen Liste alle Zeilen, was Sekunden dauern kann.</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>Bezahlter Betrag ist ungültig. Beispiel: 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>BAR</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>KREDITKARTE</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>DEBITKARTE</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>SCHECK</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>ÜBERWEISUNG</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>SONSTIGE</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>das Parken von Verkauf %1 als &quot;%2&quot;</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>das Zurückholen des geparkten Verkaufs %1</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>Fehler beim Öffnen der seriellen Schnittstelle. Bitte alle Parameter prüfen und erneut versuchen.</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>Kundenanzeige aktivieren oder deaktivieren</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>Aktivieren, um die Kundenanzeige an der Kasse zu nutzen</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>Anschlusseinstellungen der Kundenanzeige</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>Anschlussname</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Bits pro Sekunde</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>Flusssteuerung</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Kundenanzeige</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>Befehlssatz</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>Zeilenanzahl der Anzeige</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>Zeichen pro Zeile</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>Begrüßungstext</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>Nachricht mit 45 Zeichen.</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>Begrüßungstext anzeigen</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>Kundenanzeige testen</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>Nach Klick auf Text anzeigen versucht das System, sich mit den oben angegebenen Anschlusseinstellungen mit der Kundenanzeige zu verbinden. Der Text der folgenden Zeilen wird an die Kundenanzeige gesendet.</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Erste Zeile</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Bezahlt:       60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>Hier einen Beispiel-Zahlbetrag eingeben</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Zweite Zeile</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Fällig:        39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>Hier einen Beispiel-Fälligkeitsbetrag eingeben</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>Anzeige löschen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>Der Befehlssatz der Kundenanzeige ist unbekannt. Bitte einen Befehlssatz wählen.</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>Verkauf nicht vorrätiger Artikel</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>Verkauf auch bei nicht vorrätigem Artikel erlauben</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>Warnmeldung beim Verkauf nicht vorrätiger Artikel anzeigen</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Bestellungen</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>Bestellungen für Artikel beim Erreichen des Meldebestands automatisch erzeugen</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>Produktauswahl</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>Produktauswahl durch Eingabe des Produktnamens aktivieren</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>Eingabe per Barcode-Scanner aktivieren (falls Scanner angeschlossen)</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>Menge und Rabatt zurücksetzen</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>Werte nach jedem Vorgang auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>Produkttasten mit  Bildern ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>Produkttasten mit Bildern auf dem Kassenbildschirm anzeigen</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>Größe der Produkttasten mit Bildern</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>Anzahl der Zeilen &amp; Spalten</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>Wenn Sie die Anzahl der Zeilen und Spalten ändern, passen Sie bitte auch die Größe der Kassentasten an.</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>Größe der Produkttaste mit Bild</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>Diese Einstellung ändert die Größe der Kassentasten auf dem Kassenbildschirm</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>Standard-Verkaufsmodus</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>Modus Kassenbon</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>Modus Verkaufsrechnung</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>Belegtitel</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>Rechnungstitel</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Schnellzahlung einrichten</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>Schnellzahlungs-Tastenkürzel einrichten...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Hilfe...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>Barcode-Scanner</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>Scanner-Präfix : Ctrl-B mit Hex- bzw. Dezimalwert 02, auch STX-Zeichen genannt.
Scanner-Suffix : Wagenrücklauf, Enter oder Zeilenvorschub am Ende des Codes. Bitte lesen Sie im Handbuch des Scanners nach, wie diese Funktion programmiert wird.</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>Weitere Hilfe...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Kassenschublade</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>Die Kassenschublade kann am Bondrucker angeschlossen und über den Bondruckertreiber eingerichtet werden. Bitte lesen Sie das Handbuch des Bondruckers und die Einstellungen des Druckertreibers. </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>Werbetext</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>Für eine mehrzeilige Nachricht den Text bitte auf mehrere Zeilen aufteilen .</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>VERKAUFSRECHNUNG</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>KASSENBON</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>Hilfe zum Barcode-Scanner</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>Wenn Sie einen Barcode-Scanner verwenden möchten, konfigurieren Sie bitte folgendes Präfix und Suffix am Scanner. Der Kassenbildschirm erfasst alle vom Scanner gesendeten Codes. Mit Ctrl+B auf der Tastatur setzen Sie den Eingabefokus jederzeit in das Scannerfeld.&lt;br&gt;&lt;b&gt;Scanner-Präfix&lt;/b&gt; : Ctrl-B mit Hex- bzw. Dezimalwert 02, auch STX-Zeichen genannt. Das ist nötig, um den Cursor in das Scannerfeld zu setzen.&lt;br&gt;&lt;b&gt;Scanner-Suffix&lt;/b&gt; : Bitte am Ende des Codes Wagenrücklauf, Enter-Taste oder Zeilenumbruch anhängen. Die Zeilenumbruchzeichen (CRLF) sind als 0x0D (13 dezimal) und 0x0A (10 dezimal) kodiert.Nach dieser Konfiguration können Sie den Scanner mit einem beliebigen Editor testen. Bitte lesen Sie im Handbuch Ihres Scanners nach, wie diese Funktion programmiert wird. Jeder gescannte Code sollte in einer eigenen Zeile erscheinen. Das Kürzel Ctrl-B (Taste B und Ctrl gleichzeitig drücken) setzt den Cursor in das Scannerfeld, falls der Fokus nicht dort ist. Das Präfix am Scanner bewirkt dasselbe.</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>Hilfe zur Schnellzahlung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;Schnellzahlungs-Tastenkürzel&lt;/b&gt; sind Tastenkombinationen, mit denen Sie den bezahlten Betrag schnell eingeben, ohne ihn zu tippen. Sie können neun verfügbaren Kürzeln verschiedene Beträge zuordnen. Beim Drücken einer dieser Kombinationen wird der jeweilige Betrag in das Feld Bezahlt an der Kasse eingetragen und der Vorgang gespeichert. Das erspart das Eintippen des Betrags und spart an einem vollen Tag viel Zeit. Sie richten diese Kürzel über die linke Schaltfläche ein. &lt;br&gt; &lt;br&gt;&lt;b&gt;Beispiel&lt;/b&gt;&lt;br&gt;Angenommen, der Tastenkombination Ctrl+1 (Taste 1 bei gedrückter Ctrl-Taste) ist der Betrag 10 zugeordnet. An der Kasse besteht der letzte Schritt nach dem Erfassen der Artikel darin, den bezahlten Betrag einzugeben und den Vorgang zu speichern. Das erfordert etwas Tippen und Tastendrücke. Wenn Sie Ctrl+1 drücken, wird 10 in das Feld Bezahlt eingetragen und der Vorgang automatisch gespeichert. Ist der Rechnungsmodus aktiv, wird der Rechnungsstatus (NICHT BEZAHLT, TEILWEISE BEZAHLT oder BEZAHLT) entsprechend aktualisiert. </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>Standarddrucker für Kasse und Berichte</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>Berichtsdrucker</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>Hauptdrucker der Kasse        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>Zweitdrucker der Kasse</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>Beim Drucken auf dem Hauptdrucker der Kasse automatisch auch auf dem Zweitdrucker drucken</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>Zweitdrucker der Kasse</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>Drucken an der Kasse</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>Wählen Sie den passenden Drucker zur oben eingestellten Größe. Ist z. B. die Bongröße gewählt, sollte der Kassendrucker ein Bondrucker sein. </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>Großer Beleg (z. B. A4)</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>Kleiner Beleg bzw. Bongröße </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>Ordner für Produktbilder</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>Bitte speichern Sie alle Produktbilder in einem Ordner und wählen Sie ihn über &apos;Auswählen&apos;. Wenn Sie Tillvane auf anderen Computern oder Geräten nutzen möchten, kopieren Sie den Ordner dorthin und legen Sie den Pfad zu diesem Ordner fest.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>Pfad zum Ordner für Produktbilder festlegen</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Produktbilder</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>Bitte speichern Sie alle Produktbilder in diesem Ordner. Kopieren Sie den Ordner auf jeden Computer bzw. jedes Gerät mit Tillvane Network und lassen Sie dieses Feld dort jeweils auf den Ordner zeigen.</translation>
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
        <translation>PRODUKTVERWALTUNG</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Suche ein-/ausblenden</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>Produktartikel</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produkte</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Sortieren der Datentabelle aktivieren</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>Bestand / Lager</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Bild anzeigen</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Neu hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>ZUM AUSWÄHLEN DES PRODUKTS DOPPELT AUF EINE TABELLENZEILE KLICKEN</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>Teilartikel pro Einheit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Einheitenname</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Name der Teileinheit</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Einheit drucken</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Dienstleistung</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1-Satz</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Bestandscode</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Chargennummer</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Lagerort</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Einkaufskosten</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Verkaufspreis ohne %1</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Teilmenge</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>Kassentaste</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Meldebestand</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Nachbestellmenge</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;WICHTIG:&lt;/b&gt; Der Pfad zum Bilderordner ist nicht festgelegt. Bitte öffnen Sie die Einstellungen, legen Sie den Pfad zum Bilderordner fest und speichern Sie alle Produktbilder in diesem Ordner.&lt;br&gt;&lt;b&gt;TIPP:&lt;/b&gt; Mit einem Doppelklick auf eine Zeile öffnen oder bearbeiten Sie die Produktdaten.&lt;/b&gt;&lt;br&gt; Mit dem Importwerkzeug können Sie neue Produkte importieren oder vorhandene aktualisieren. Aktualisieren Sie die Produktdaten in der CSV-Datei und klicken Sie auf Importieren. Alle Produkte und Bestände werden  mit den neuen Daten aktualisiert. Die CSV-Datei können Sie in Excel oder einem anderen Programm Ihrer Wahl öffnen und bearbeiten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;TIPP:&lt;/b&gt; Mit einem Doppelklick auf eine Zeile öffnen oder bearbeiten Sie die Produktdaten.&lt;/b&gt;&lt;br&gt; Mit dem Importwerkzeug können Sie neue Produkte importieren oder vorhandene aktualisieren. Aktualisieren Sie die Produktdaten in der CSV-Datei und klicken Sie auf Importieren. Alle Produkte und Bestände werden  mit den neuen Daten aktualisiert. Die CSV-Datei können Sie in Excel oder einem anderen Programm Ihrer Wahl öffnen und bearbeiten.&lt;br&gt;&lt;b&gt;BESTAND BEARBEITEN&lt;/b&gt; Nach Auswahl des Produkts im Reiter Produkte erscheinen die zugehörigen Bestände im zweiten Reiter. Die Schaltflächen Hinzufügen, Bearbeiten und Löschen wirken auf den jeweils ausgewählten Reiter.&lt;br&gt;&lt;b&gt;SPALTEN EIN- ODER AUSBLENDEN&lt;/b&gt; Mit einem Rechtsklick irgendwo in die Tabelle öffnen Sie ein Kontextmenü. Damit können Sie Spalten für eine bessere Übersicht ein- oder ausblenden&lt;br&gt;&lt;b&gt;ENTER-TASTE&lt;/b&gt; Enter in einem Suchfeld entspricht einem Klick auf Suchen.</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Produktverwaltung</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Bild im Bilderordner nicht gefunden: </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>PRODUKT IM REITER PRODUKTE WÄHLEN, DANN AUF DEN REITER LAGER KLICKEN, UM DEN BESTAND ZU BEARBEITEN.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>PRODUKT IM REITER PRODUKTE WÄHLEN, DANN AUF DEN REITER LAGER KLICKEN, UM DEN BESTAND ZU BEARBEITEN.</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>ZUM BEARBEITEN BESTAND IM REITER LAGER WÄHLEN</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>BITTE ZU LÖSCHENDE PRODUKTE WÄHLEN</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>Produkt löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>Möchten Sie [%1] ausgewählte Produkte wirklich löschen?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>Produkt mit Code [%1] kann nicht gelöscht werden, da Bestand zu diesem Produkt existiert. Bitte zuerst den Bestand im Reiter Lager löschen und dann das Produkt.</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>Produkt mit Code [%1] kann nicht gelöscht werden, da eine Bestellung zu diesem Produkt existiert. Bitte zuerst die Bestellung für dieses Produkt löschen und dann das Produkt.</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>Dieses Produkt kann aufgrund eines Systemfehlers nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>BITTE ZU LÖSCHENDEN BESTAND WÄHLEN</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>Bestand löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>Möchten Sie [%1] ausgewählte Bestände wirklich löschen?</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>%1 der ausgewählten Bestände konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>PRODUKTBERICHT</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>Bitte warten...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>ABLAUFDATUM</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>Einkauf verwalten</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>EINKAUFSVERWALTUNG</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Suche ein-/ausblenden</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Name des Lieferanten</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Bestellstatus</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Zahlungsstatus</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>Lieferdatum   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>Versanddatum   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Bestellungen</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Sortieren der Datentabelle aktivieren</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Neu hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Versanddatum</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Lieferdatum</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Lieferant</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Bezahlter Betrag</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>Bestellungen löschen</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>Möchten Sie %1 ausgewählte Bestellung(en) wirklich löschen?</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>Diese Bestellungen konnten nicht gelöscht werden und bleiben unverändert: %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>BESTELLBERICHT</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>PDF-Datei wird erzeugt...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>E-Mail-Programm wird gestartet...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> Sprachdatei nicht gefunden. Bitte wenden Sie sich an den Support und installieren Sie die gewünschten Spracheinstellungen.</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>Tillvane Network läuft für diesen Benutzer bereits. Es läuft immer nur eine Kopie: Bitte wechseln Sie zu ihrem Fenster.</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>Die Datei %1 konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>Der Bestand konnte nicht gelesen werden, daher wurde keine Datei geschrieben: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>Die Datei %1 konnte nicht vollständig geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Daten erfolgreich in die Datei %1 exportiert</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Bestandsexport</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>Der gesamte Bestand und alle Produktdaten werden in eine Textdatei mit der Endung CSV exportiert. Die Daten werden je nach Auswahl im Einstellungsdialog durch Komma, Semikolon oder Tabulator getrennt. Nach dem Export können Sie die Datei in Excel oder einem anderen Programm Ihrer Wahl ansehen, drucken oder weiterverarbeiten. Nach Änderungen in der Datei können Sie den Bestand mit dieser Datei über das Importwerkzeug wieder aktualisieren.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Importvorlage</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>Importvorlage erfolgreich erzeugt und in der Datei %1 gespeichert</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>Beispiel-Importdatei</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>Beispiel-Importdatei erfolgreich erzeugt und in der Datei %1 gespeichert</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>Datei überschreiben</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>Die Datei existiert bereits. Möchten Sie sie überschreiben?</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Import/Aktualisierung</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>Import/Aktualisierung abgeschlossen, %1 Datensätze verarbeitet.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>%1 Datensätze verarbeitet. Dabei sind Fehler aufgetreten. Das Importprotokoll %2 konnte nicht geschrieben werden, daher sind die fehlerhaften Zeilen nicht aufgeführt.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>%1 Datensätze verarbeitet. Dabei sind Fehler aufgetreten. Die Fehler wurden in einer Protokolldatei festgehalten; bitte prüfen Sie die Importprotokolldatei %2.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie die Protokolldatei jetzt öffnen?</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>Die Datei konnte nicht bis zum Ende gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Schnellzahlung einrichten</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>Schnellzahlung für die Kasse einrichten</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>Tastenkombination</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>Bezahlter Betrag in Rs</translation>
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
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>Bezahlter Betrag in </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>Betrag ist ungültig.</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>Tastenkürzel erfolgreich gespeichert.</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>Logo auf kleinem Bon</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>Logo auf  kleinem Bon drucken         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>Logogröße auf kleinem Bon</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>Seiteneinstellungen für kleinen Beleg bzw. Bondrucker</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Druckrichtung</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>Papierbreite [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>Papierhöhe [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>Rand links [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>Rand rechts [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>Rand oben [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>Rand unten [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Kassenschublade</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>Die Kassenschublade kann am Bondrucker angeschlossen und über den Bondruckertreiber eingerichtet werden. Bitte lesen Sie das Handbuch des Bondruckers und die Einstellungen des Druckertreibers. </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>Kopfüber</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>Aufrecht</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF-Druck</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Die Datei [%1] ist bereits geöffnet oder gesperrt. Bitte diese PDF-Datei schließen und erneut drucken.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Bitte ändern Sie die Einstellungen des Berichtsdruckers im Einstellungsdialog. Derzeit wird in eine PDF-Datei gedruckt.</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Bitte ändern Sie die Druckereinstellungen der Kasse im Einstellungsdialog. Derzeit wird in eine PDF-Datei gedruckt.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Zweitdruck als PDF</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Bitte ändern Sie die Einstellungen des Zweitdruckers der Kasse im Einstellungsdialog. Derzeit wird in eine PDF-Datei gedruckt.</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>&amp;Schließen...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>Das Startdatum %1 liegt nach dem Enddatum %2. Bitte die Daten neu wählen.</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>Finanzbericht</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>Ausgabenbericht</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Bericht zu Bestandsmenge und -wert</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>FINANZBERICHT (HEUTE)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>FINANZBERICHT (GESTERN)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>FINANZBERICHT (LETZTE 7 TAGE)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>FINANZBERICHT (LETZTE 30 TAGE)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>FINANZBERICHT</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>AUSGABENBERICHT (HEUTE)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>AUSGABENBERICHT (GESTERN)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>AUSGABENBERICHT (LETZTE 7 TAGE)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>AUSGABENBERICHT (LETZTE 30 TAGE)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>AUSGABENBERICHT</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>Berichtsparameter</translation>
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
        <translation>Startdatum</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>Enddatum  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF-Druck</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Die Datei [%1] ist bereits geöffnet oder gesperrt. Bitte diese PDF-Datei schließen und erneut drucken.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Bitte ändern Sie die Einstellungen des Berichtsdruckers im Einstellungsdialog. Derzeit wird in eine PDF-Datei gedruckt.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>Zeile %1 von %2 wird für den Druck verarbeitet...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>Die Zeilen konnten nicht alle vom Datenbankserver gelesen werden, daher wurde keine PDF-Datei geschrieben. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>Die Zeilen konnten nicht alle vom Datenbankserver gelesen werden, daher wurde der Bericht nicht gedruckt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>Nicht gedruckt, breiter als die Seite: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>Diese Liste wird auf etwa %1 Seiten (%2 Zeilen) gedruckt. Alle drucken?</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>Berichtsansicht</translation>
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
        <translation>STARTDATUM :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>ENDDATUM :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>Zusammenfassung ein-/ausblenden</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>Umsatz gesamt</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Einkaufskosten</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>Einkaufskosten der verkauften Artikel</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>Nettoumsatz</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Rabatt gesamt</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>Umsatzsteuer gesamt</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>Verkaufte Artikel</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>Zurückgegebene Artikel</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>Ausgaben gesamt</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>Ergebnisse gruppieren nach</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>Aktivieren, um zurückgegebene Artikel anzuzeigen</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>Ausgaben gruppieren nach</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>Einzelne Ausgaben</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>Ergebnisse nach Lieferant filtern</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>Bestandsmenge</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>Einkaufswert gesamt</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Sortieren der Datentabelle aktivieren</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>Zur Bestellung hinzufügen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Gesamt %1</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>STARTDATUM : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>ENDDATUM : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>Nach Kategorie filtern</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Spalten ein-/ausblenden</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Spalten ein- oder ausblenden&lt;/b&gt; Mit einem Rechtsklick irgendwo in die Tabelle öffnen Sie ein Kontextmenü. Damit können Sie Spalten für eine bessere Übersicht ein- oder ausblenden&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Bitte alle Spalten markieren, die angezeigt werden sollen</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Spalten ein-/ausblenden</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>ERGEBNISSE NACH DATUM GRUPPIERT</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>ERGEBNISSE NACH KUNDE GRUPPIERT</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>ERGEBNISSE NACH PRODUKT GRUPPIERT</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>ERGEBNISSE NACH BENUTZER GRUPPIERT</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>ERGEBNISSE NACH KATEGORIE GRUPPIERT</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>Zeile %1 von %2 wird für den Druck verarbeitet...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Als PDF drucken</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Bitte ändern Sie die Einstellungen des Berichtsdruckers im Einstellungsdialog. Derzeit wird in eine PDF-Datei gedruckt.</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>Dokument wird gedruckt, bitte warten...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>PDF-Dokument wird erzeugt, bitte warten...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>Einkaufsartikel</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>Gesamtausgaben : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>Gesamtumsatz : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>Gesamteinkaufskosten (verkaufte Artikel) : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>Nettoumsatz (verkaufte Artikel) : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[Nettoumsatz = Umsatz - Einkaufskosten der verkauften Artikel] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>Gesamtrabatt : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>Verkaufte Artikel gesamt : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>Zurückgegebene Artikel gesamt : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>%1 gesamt : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>LAGERBESTAND</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>LAGERWERT</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORIE</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>ANFANGSDATUM</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>ENDDATUM</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATUM</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>BENUTZER</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>KUNDE</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>PRODUKT</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>VERKÄUFE</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>VERKAUFTE ARTIKEL</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>VERKAUFTE UNTERARTIKEL</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>RABATT</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>EINKAUFSKOSTEN</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>RÜCKGABEN</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>ZURÜCKGEGEBENE ARTIKEL</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>ZURÜCKGEGEBENE UNTERARTIKEL</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>BETRAG</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>AUSGABEN GESAMT</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>LAGERCODE</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>MENGE</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>LIEFERANT</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>CHARGE</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>LAGERORT</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>VERKAUFSWERT</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>EINKAUFSPREIS</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>ABLAUF</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>EINHEIT</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>PRODUKT-ID</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>Der Bericht konnte nicht vom Datenbankserver gelesen werden und wird daher nicht angezeigt. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>Finanzberichte</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>Finanzbericht für heute</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>Finanzbericht für gestern</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>Finanzbericht für die letzten 7 Tage</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>Finanzbericht für die letzten 30 Tage</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>Finanzbericht für bestimmten Zeitraum</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>Finanzbericht anzeigen</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>Ausgabenberichte</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>Ausgabenbericht für heute</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>Ausgabenbericht für gestern</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>Ausgabenbericht für die letzten 7 Tage</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>Ausgabenbericht für die letzten 30 Tage</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>Ausgabenbericht für bestimmten Zeitraum</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>Ausgabenbericht anzeigen</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>Lagerberichte</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>Produkte mit niedrigem Bestand</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>In einer bestimmten Anzahl Tagen ablaufender Bestand</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>In den nächsten sechs Monaten ablaufender Bestand</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>Nicht vorrätige Produkte</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Bericht zu Bestandsmenge und -wert</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>Lagerbericht anzeigen</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Verkaufsbericht</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>Die in diesem Bericht gezeigten Gesamtumsätze sind gemäß den im Einstellungsdialog festgelegten Nachkommastellen gerundet. Sind z. B. 0 Nachkommastellen eingestellt, wird wie folgt gerundet</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>Der Wert für niedrigen Bestand muss eine ganze Zahl sein, z. B. 5.</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>Die Anzahl der Tage muss eine ganze Zahl sein, z. B. 30.</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>BESTAND UNTER (%1)</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>IN (%1) TAGEN ABLAUFENDE ARTIKEL</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>IN SECHS MONATEN ABLAUFENDE ARTIKEL</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>NICHT VORRÄTIGE ARTIKEL</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>Zurückgegeben: %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 und %2 Untereinheiten</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>die Zeile %1 x %2 (Bestand %3) in Verkauf %4</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>die Rückgabezeile %1 x %2 (Bestand %3) in Verkauf %4</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>das Anlegen eines neuen Verkaufs</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>das Löschen von Verkauf %1</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>das Löschen einer Zeile aus Verkauf %1</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>die Zahlung von Verkauf %1</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>Notizen: 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>Zeile </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>IHRE ERSPARNIS INSGESAMT: %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Belegnummer</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Rechnungsnummer</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Versanddatum</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Versandart</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Lieferadresse</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Stückpreis</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Zeilensumme</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Zwischensumme</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Fälliger Betrag</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>Verkaufsverwaltung</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>VERKAUFSVERWALTUNG</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Suche ein-/ausblenden</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>Beleg- oder Rechnungsnummer</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>Buchungsdatum   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fälligkeitsdatum</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>Verkaufsart wählen</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Zahlungsstatus</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Verkäufe</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Sortieren der Datentabelle aktivieren</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>Verkaufsdetails</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>An der Kasse öffnen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>TABELLENZEILE PER EINFACHKLICK WÄHLEN UND DANN AUSWÄHLEN DRÜCKEN</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINE</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NICHT BEZAHLT</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>TEILWEISE BEZAHLT</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>BEZAHLT</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>KASSENBONS</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>VERKAUFSRECHNUNGEN</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>Verkäufer</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Bezahlt</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Fälliger Betrag</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>Verkaufsart</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Versanddatum</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>An Kundenadresse liefern?</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>Name des Empfängers</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Lieferadresse</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>Lieferkontakt</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Versandart</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Rabatt gesamt</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>Zahlungsart</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Referenznummer</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>Filial-ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>Kassen-ID</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>Artikelindex</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Einkaufspreis</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Verkaufspreis</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>Teilartikel</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Rabatt</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Zeilensumme</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>Einkaufskosten der Zeile</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>Bestandscode / Barcode</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>Teilartikel pro Einheit</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Einheitenname</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Name der Teileinheit</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>Einheit drucken?</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Steuersatz</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Zurückgegeben</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Verkaufsdetails</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Klicken Sie auf den Reiter &apos;Verkaufsdetails&apos;, um die Details dieses Verkaufs anzuzeigen. Dort sind alle einzelnen Artikel aufgeführt. Mit einem Doppelklick auf die Zeile gelangen Sie ebenfalls direkt zur Detailseite.&lt;/p&gt; &lt;p&gt;&lt;b&gt;SPALTEN EIN- ODER AUSBLENDEN&lt;/b&gt; Mit einem Rechtsklick irgendwo in die Tabelle öffnen Sie ein Kontextmenü. Damit können Sie Spalten für eine bessere Übersicht ein- oder ausblenden&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIPP: ENTER-TASTE&lt;/b&gt; Enter in einem Suchfeld entspricht einem Klick auf Suchen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>Verkauf löschen</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>Bitte eine Zeile in der Verkaufstabelle wählen und dann Löschen drücken.</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>Möchten Sie [%1] ausgewählte Verkäufe samt zugehöriger Details wirklich löschen?</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>Diese Verkäufe konnten nicht gelöscht werden und bleiben vollständig erhalten: %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>Verkauf öffnen</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>Keine Zeile ausgewählt. Bitte zuerst eine Zeile wählen.</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>VERKAUFSBERICHT</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>Ob diese Verkäufe gelöscht wurden, ist noch nicht bekannt: %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>RECHNUNG</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>BELEG</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NICHT BEZAHLT</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>TEILWEISE BEZAHLT</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>BEZAHLT</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OFFEN</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEIN</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>NICHT AUSGEWÄHLT</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>Benutzerrollen und Berechtigungen</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>Benutzerrollen und Berechtigungen verwalten...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>Sicherheitsfragen</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>Sicherheitsfragen für Benutzername:</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>F1. Wie hieß Ihre Grundschule?</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>F2. In welcher Stadt bzw. welchem Ort lebt Ihre Schwester oder Ihr Bruder?</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>F3. Wie hieß Ihr Lieblingslehrer?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>Bitte alle Fragen beantworten.</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>Fehler beim Speichern der Sicherheitsantworten. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>Die Sicherheitsantworten wurden erfolgreich aktualisiert. Bei vergessenem Passwort werden Sie gebeten, diese Fragen zu beantworten. Bitte notieren Sie die Antworten an einem sicheren Ort.</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>Die Sicherheitsantworten wurden erfolgreich hinzugefügt. Bei vergessenem Passwort werden Sie gebeten, diese Fragen zu beantworten. Bitte notieren Sie die Antworten an einem sicheren Ort.</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>Erfolgreich geprüft. Sie werden jetzt im System angemeldet und können Ihr Passwort im Benutzerdialog zurücksetzen.</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>Prüfung fehlgeschlagen. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>Zu viele falsche Antworten. Bitte versuchen Sie es in %1 s erneut.</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>Bitte alle Spalten abwählen, die nicht gedruckt werden sollen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
        <translation>Anmeldung am Datenbankserver</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>Zum Ändern der Datenbanken ist eine Anmeldung am Datenbankserver nötig.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>Der Datenbankserver hat diese Anmeldung abgelehnt.</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>Der Datenbankserver %1, Port %2 ist nicht erreichbar. Bitte stellen Sie sicher, dass er läuft und die Verbindungseinstellungen ihn nennen.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>Diese Anmeldung am Datenbankserver darf die Inventardatenbank nicht beschreiben.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>Diese Anmeldung am Datenbankserver darf die Lagerdatenbank des Geschäfts nicht schreiben. Ist auf diesem Computer keine ausgewählt, muss sie jede Lagerdatenbank schreiben können, die die gespeicherte Anmeldung dieses Computers erreicht.</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>Servereinstellungen</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>Verbindung zum MySQL-Datenbankserver</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Verbindungsname</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>Verbindungsname, z. B. Lokaler Server</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Serveradresse</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>IP oder Servernamen eingeben</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Serverport</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>MySQL-Port, z. B. 3306</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>MySQL-Datenbankbenutzer eingeben</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>Passwort des MySQL-Datenbankbenutzers eingeben</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillvane Network speichert seine Daten auf einem &lt;b&gt;MySQL-Datenbankserver&lt;/b&gt;. Der Server muss installiert sein und laufen, entweder auf diesem Computer, auf einem anderen Computer in Ihrem Netzwerk oder bei einem Hoster.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Serveradresse:&lt;/b&gt; die IP-Adresse oder der Computername des Servers. Geben Sie &lt;b&gt;localhost&lt;/b&gt; oder &lt;b&gt;127.0.0.1&lt;/b&gt; ein, wenn der Server auf diesem Computer läuft.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Serverport:&lt;/b&gt; der Port, auf dem der Server lauscht; Standard ist &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Benutzername:&lt;/b&gt; ein MySQL-Benutzer; Standard ist &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Passwort:&lt;/b&gt; das bei der Installation des Servers für diesen Benutzer gewählte Passwort.&lt;/p&gt;&lt;p&gt;Bitte klicken Sie auf &lt;b&gt;Test&lt;/b&gt;, um die Verbindung zu prüfen, und dann auf &lt;b&gt;Speichern&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;So installieren Sie einen MySQL-Server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL-Installationsanleitung&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>Verbindung zur Datenbank wird hergestellt...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>Serververbindung</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>Verbindung zum Server ERFOLGREICH!</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>Verbindung zum Server FEHLGESCHLAGEN!. Bitte alle Parameter prüfen.</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>Verbindung zum Server FEHLGESCHLAGEN! mit diesen Einstellungen, sie wurden nicht gespeichert. Bitte alle Angaben prüfen.</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>Eine andere Anmeldung am Datenbankserver zu speichern, bevor sich jemand angemeldet hat, erfordert das Passwort der gespeicherten Anmeldung oder eine Anmeldung am Datenbankserver, die die Inventardatenbank beschreiben darf.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Steuer</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>Kleiner Bon</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Kasse</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Kundenanzeige</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sicherheit</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Produktbilder</translation>
    </message>
    <message>
        <source>MySql Server</source>
        <translation>MySql-Server</translation>
    </message>
</context>
<context>
    <name>SmallReceipt</name>
    <message>
        <source>Change: %1</source>
        <translation>Rückgeld: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Datum : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>Beleg-Nr. : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>Kunde : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>Es bediente Sie : %1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Stückpreis</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>Zwischensumme: %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>%1 gesamt: %2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>Gesamtsumme: %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>Bezahlt: %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>Fälliger Betrag: %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>Rabatt gesamt: %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>Zahlungsart: %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>das Umbuchen von %1 Einheiten von Bestand %2 zu Bestand %3</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>das Umbuchen von %1 Einheiten von Bestand %2 in eine neue Charge</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>der Wareneingang von %1 Einheiten der Bestellposition %2</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>die Änderung von Bestand %1</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hier klicken, um die Umsatzsteuerberechnung zu deaktivieren oder zu aktivieren&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>Steuersätze und Steuerberechnung aktivieren</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>Ist die Steuer deaktiviert, werden auf Belegen und Bestellungen keine Steuerangaben angezeigt.</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>Bezeichnung der Umsatzsteuer</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Gemäß den örtlichen Umsatzsteuerregeln festlegen. Dies wird auf Belegen angezeigt&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>Beispiel: MwSt., USt., Steuer</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>Steuersätze</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>Mehrere Steuersätze festlegen und verschiedenen Steuerkategorien von Produkten zuordnen</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>Steuersatz A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>Steuersatz B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>Steuersatz C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>Nachkommastellen für den Steuersatz</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>Rundung der Umsatzsteuer</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>Abrunden        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>Aufrunden        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>Nächster Wert        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Was ist das?</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>Steuereinstellungen</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>Zahlenwert für die Nachkommastellen der Steuer von 2 bis 6 eingeben</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>Steuersatz A ist ungültig. Bitte einen Zahlenwert mit höchstens %1 Nachkommastellen eingeben. Beispiel 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>Steuersatz B ist ungültig. Bitte einen Zahlenwert mit höchstens %1 Nachkommastellen eingeben. Beispiel 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>Steuersatz C ist ungültig. Bitte einen Zahlenwert mit höchstens %1 Nachkommastellen eingeben. Beispiel 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>Steuer deaktivieren?</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>Möchten Sie die Umsatzsteuer im System wirklich deaktivieren? Der Umsatzsteuersatz wird für alle Produkte und Bestände im System auf 0 gesetzt. Auf Belegen, Rechnungen und Bestellungen werden keine Steuerangaben angezeigt.</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>Die Steuersätze der Produkte konnten nicht auf 0 gesetzt werden, daher bleibt die Steuer aktiviert.
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>Rundung der Umsatzsteuer</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;In vielen Fällen schreiben Bundesstaaten oder örtliche Gesetze das Aufrunden der Umsatzsteuer vor; wählen Sie dann die Option Aufrunden. Das folgende Beispiel zeigt den Unterschied.&lt;/p&gt;&lt;p&gt;Angenommen, der Steuersatz eines Produkts ist 7.25% und der Preis ohne Steuer beträgt 10. Nach Anwendung der Umsatzsteuer ergibt sich ein Preis von 10.725. Ist Ihre Währung USD, müssen Sie diesen Betrag runden. Ist die erste Option &lt;b&gt;Nächster Wert&lt;/b&gt; gewählt, ergibt sich 10.72, bei der zweiten Option &lt;b&gt;Aufrunden&lt;/b&gt; ergibt sich 10.73. Der Unterschied ist gering, wird aber in manchen Ländern und Bundesstaaten verlangt, um die letzte signifikante Nachkommastelle aufzurunden.&lt;/p&gt; &lt;p&gt;Ein weiteres Beispiel: Der Betrag vor dem Runden ist 10.726. Dann ergibt sich in beiden Fällen nach dem Runden 10.73. Ist der Betrag vor dem Runden etwa 10.724, ergibt sich in beiden Fällen 10.72. Der Unterschied besteht also nur, wenn die dritte Nachkommastelle 5 ist. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>Die Verbindung zum Datenbankserver ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>Der Datenbankserver hat den Vorgang beendet, bevor er gespeichert wurde.</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>Andere Kassen haben dieselben Datensätze wiederholt gleichzeitig geändert; die Änderung wurde nicht gespeichert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>Andere Kassen ändern gleichzeitig dieselben Datensätze. Warten, um %1 zu speichern...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>Erneute Verbindung zum Datenbankserver, um %1 zu speichern...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>Die frühere Änderung derselben Datensätze wurde möglicherweise gespeichert, möglicherweise nicht, wie Ihnen gerade mitgeteilt wurde: Bitte prüfen Sie dies zuerst von Hand. Soll %1 ebenfalls gespeichert werden?</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>Eine andere Kasse oder eine Aufgabe auf dem Datenbankserver hat die Datensätze zu lange gesperrt; die Änderung wurde nicht gespeichert. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>Die Verbindung zum Datenbankserver brach ab, während die Änderung gespeichert wurde, und der Server antwortete nicht rechtzeitig, ob sie gespeichert wurde: Sie ist möglicherweise gespeichert. Sobald der Server antwortet, wird es vor der nächsten Änderung nachgesehen, und Sie erfahren dann, ob sie gespeichert wurde.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>Die Verbindung zum Datenbankserver brach ab, während eine Änderung gespeichert wurde. Es wird gewartet, bis der Server sagt, ob %1 gespeichert wurde...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>eine Änderung</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>Frühere Änderung</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>Der Server teilt jetzt mit, was aus einer früheren Änderung mit unbekanntem Ausgang wurde: %1 wurde gespeichert.</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>Der Server teilt jetzt mit, was aus einer früheren Änderung mit unbekanntem Ausgang wurde: %1 wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>Der Server hat noch nicht mitgeteilt, ob %1 gespeichert wurde, daher wurde nichts weiter getan. Bitte versuchen Sie es erneut, sobald der Server antwortet.</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>Das Programm wartet noch auf eine Antwort des Datenbankservers; es wurde nichts getan.</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>Der Server kann nicht mehr sagen, was aus einer früheren Änderung mit unbekanntem Ausgang wurde: %1 wurde vielleicht gespeichert, vielleicht nicht, denn sein Eintrag war älter als %2 Tage und wurde aufgeräumt. Bitte von Hand prüfen.</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>Änderungen mit unbekanntem Ausgang</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>Die Datei mit den Änderungen, deren Ausgang noch unbekannt ist, %1, ließ sich nicht lesen (%2). Sie wurde als %3 beiseitegelegt, und die Änderungen, die sie enthalten mag, werden nicht nachgeschlagen: bitte prüfen lassen. Die Änderungen, die dieses Programm hält, bleiben erhalten.</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>Die Datei mit den Änderungen, deren Ausgang noch unbekannt ist, %1, ließ sich weder lesen (%2) noch beiseitelegen, und die Änderungen, die sie enthalten mag, werden nicht nachgeschlagen: bitte prüfen lassen. Die Änderungen, die dieses Programm hält, bleiben erhalten, solange es läuft.</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>Die Änderungen, deren Ausgang noch unbekannt ist, ließen sich nicht in %1 schreiben (%2). Das Programm hält sie und schlägt sie nach, sobald der Server antwortet, aber ein neu gestartetes Programm wüsste nichts von ihnen: bitte bis dahin laufen lassen und die Datei prüfen lassen.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>es ist keine Liste von Änderungen</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>Nichts wurde getan: %1 wurde nicht noch einmal gespeichert.</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>Noch einmal speichern?</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>Die frühere Änderung derselben Datensätze wurde gespeichert, wie eben gemeldet. Soll %1 ebenfalls gespeichert werden?</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>Es wird gewartet, bis der Datenbankserver %1 speichert...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>„%1“ ist kein Datum in der Form %2.</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>Versionsprüfung</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>Der Versionsdienst ist nicht erreichbar. Bitte später erneut versuchen.</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>Sie haben die neueste Version von %1</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>Die neueste Version ( %1 ) steht zum Download bereit. Möchten Sie sie jetzt herunterladen?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Neue Version</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>Der Host des Versionsdienstes wurde nicht gefunden. Bitte prüfen Sie die Internetverbindung dieses Computers und versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>Der Versionsdienst hat die Verbindung abgelehnt. Bitte versuchen Sie es später erneut.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Hier klicken, um Tillvane-Tutorials anzusehen&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Willkommen bei</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>Verkauf, Lager, Einkauf und Berichte für Ihr Geschäft, an jeder Kasse Ihres Netzwerks.</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>Datei geschrieben</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>Die Datei wurde geschrieben nach:
%1

Es konnte kein Programm zum Anzeigen gestartet werden; bitte öffnen Sie sie in diesem Ordner.</translation>
    </message>
</context>
</TS>
