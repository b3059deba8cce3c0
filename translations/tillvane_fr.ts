<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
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
        <translation>Vérifier la version</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ASSISTANCE : &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB : &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK : &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Suivre Tillvane sur Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;CE LOGICIEL EST FOURNI PAR ORBELIN &amp;quot;EN L&apos;ÉTAT&amp;quot;, SANS GARANTIE D&apos;AUCUNE SORTE, EXPRESSE OU IMPLICITE, Y COMPRIS, MAIS SANS S&apos;Y LIMITER, LES GARANTIES DE CONCEPTION, DE QUALITÉ MARCHANDE ET D&apos;ADÉQUATION À UN USAGE PARTICULIER. EN AUCUN CAS ORBELIN NE POURRA ÊTRE TENU RESPONSABLE DE DOMMAGES DIRECTS, INDIRECTS, ACCESSOIRES, SPÉCIAUX, EXEMPLAIRES OU CONSÉCUTIFS DÉCOULANT DE QUELQUE MANIÈRE QUE CE SOIT DE L&apos;UTILISATION DE CE LOGICIEL, MÊME S&apos;IL A ÉTÉ AVERTI DE LA POSSIBILITÉ DE TELS DOMMAGES.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>Tiers</translation>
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
        <translation>Ce logiciel utilise les bibliothèques Qt sous licence LGPL. Une copie de la licence LGPL de Qt est fournie avec l&apos;installation. 

Qt :
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C, la bibliothèque cliente qui se connecte au serveur de base de données, sous licence GNU Lesser General Public License version 2.1 :
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint, la bibliothèque qui encode les symboles de codes-barres, sous licence BSD 3-clause :
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Thème d&apos;icônes Tango, source de la plupart des icônes du programme, placé dans le domaine public par ses auteurs :
http://tango.freedesktop.org/Tango_Icon_Library

Les autres images du programme ont été dessinées pour lui et partagent sa licence.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>Ajouter/Modifier une dépense</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>Modifier les catégories de dépenses...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>Date de la dépense</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>Saisissez le montant de la dépense et appuyez sur Entrée </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>Saisissez ici la description de la dépense. Par exemple, frais de déplacement du bureau jusqu&apos;au client. </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>Impossible de trouver ou de créer la catégorie de dépenses « %1 ». La dépense n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>Veuillez sélectionner une catégorie de dépenses</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>Montant non valide. Exemple : 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>Description trop longue : %1 caractères au maximum.</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>%1%2 mis à jour dans la catégorie %3 </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>%1%2 ajouté dans la catégorie %3 </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>Erreur : impossible de mettre à jour la dépense.</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>Erreur : impossible d&apos;ajouter la nouvelle dépense.</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>Ajouter un article au bon de commande</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>Article du bon de commande</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Code article</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>Code-barres ou code article</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saisissez le code article et appuyez sur Entrée&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>Rechercher un article</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Prix d&apos;achat</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Sans</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Avec</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>Quantité à commander</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total de la ligne</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>Détails de l&apos;article</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>Par unité</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>Prix d&apos;achat</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>Stock total</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>Rechercher un stock...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>Détails du stock reçu</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>Code article  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Quantité commandée</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>Total reçu  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>Quantité reçue</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>Saisir la quantité reçue</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>Ajouter au stock existant       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Si la case n&apos;est pas cochée, un nouveau stock sera créé pour ce produit&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>Sélectionner le code de stock</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>Nombre d&apos;articles en stock</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>Créer un nouveau stock</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>Saisir le nouveau code de stock</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>Générer automatiquement un nouveau code de stock         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>Lot  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Saisir si disponible</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>Avec péremption</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Emplacement de stockage</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>Prix de vente  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>Remise  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Seuil de réapprovisionnement</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantité de réapprovisionnement</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter l&apos;article</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>Mettre à jour l&apos;article</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>Mettre à jour le stock</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Sans %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Avec %1</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>%1 par unité</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Taux de %1</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Recherchez le produit et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>Aucun produit trouvé avec le code %1</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>Veuillez saisir un code article valide</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>Veuillez saisir un prix unitaire valide pour l&apos;article</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>Veuillez saisir une quantité à commander valide</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>Veuillez indiquer un code article valide.</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>Veuillez sélectionner un stock ou décocher la case « Ajouter au stock existant »</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>Erreur lors de l&apos;ajout de l&apos;article commandé.</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>Article ajouté au bon de commande.</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>Erreur lors de la mise à jour de l&apos;article commandé.</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>Article commandé mis à jour.</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>Mettre à jour l&apos;article du bon de commande</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>Voir l&apos;article du bon de commande</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>Réceptionner et mettre à jour le stock</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Réceptionner le stock</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Cette fenêtre permet de réceptionner les articles commandés et de les ajouter au stock.&lt;/p&gt; &lt;p&gt;Les informations de stock saisies ici servent à ajouter l&apos;article du bon de commande au stock. Vous pouvez réceptionner tout ou partie des quantités achetées. Vous pouvez aussi choisir d&apos;ajouter les articles reçus à des stocks existants ou de créer de nouveaux stocks.&lt;p&gt;&lt;p&gt;Après la mise à jour du stock, n&apos;oubliez pas de passer le statut du bon de commande à &lt;b&gt;PARTIELLEMENT REÇU&lt;/b&gt; ou &lt;b&gt;REÇU&lt;/b&gt;. Si vous avez reçu tous les articles commandés et les avez ajoutés au stock, passez le statut à &lt;b&gt;REÇU&lt;/b&gt;, sinon à &lt;b&gt;PARTIELLEMENT REÇU&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Vous pouvez ici soit créer un nouveau stock avec un prix, un code, une date de péremption ou un numéro de lot différents, soit utiliser le stock existant. Avec un stock existant, seule la quantité est mise à jour ; les autres informations du stock restent inchangées. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>Saisissez une valeur numérique valide pour la quantité reçue</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>Saisissez un code de stock alphanumérique valide</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Erreur : veuillez sélectionner une date de péremption valide.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Erreur : veuillez saisir un prix de vente valide.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Veuillez saisir une valeur numérique pour le seuil de réapprovisionnement.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>Veuillez saisir une valeur numérique pour la quantité de réapprovisionnement.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>Remise non valide. Veuillez saisir une valeur numérique de 0 à 99%1 99</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>Mise à jour du stock</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>Le stock sera ajusté selon les informations fournies. Voulez-vous continuer</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>Erreur : le code de stock %1 existe déjà. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>Erreur : le stock %1 n&apos;existe plus. Rien n&apos;a été réceptionné.</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>Erreur : cet article du bon de commande n&apos;existe plus. Rien n&apos;a été réceptionné.</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>Erreur lors de la mise à jour du stock.</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>Stock mis à jour.</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>Une livraison ne peut pas être négative. Veuillez saisir la quantité reçue.</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>La quantité reçue passerait ainsi à %1, plus que les %2 commandés. Voulez-vous la réceptionner ?</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 est trop long : %2 caractères au maximum.</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>Nouveau code de stock</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement des détails du stock.</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>prix unitaire</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>quantité à commander</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>prix de vente</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>remise</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>Modifier le produit</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Détails du produit</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>Recherche de produit</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>Code article *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saisissez un code article alphanumérique&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>Code article, code-barres, UPC, ISBN, etc.</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>Générer automatiquement le code article</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>Si cette case est cochée, le système générera un identifiant pour le produit. Cet identifiant servira de code article ou de code-barres.</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>Nom *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Saisissez le nom du produit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>Ajoutez une description si nécessaire</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>Cochez cette case si l&apos;article n&apos;a pas de quantité. Exemple : recharge mobile</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>Sans quantité</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>Catégorie *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>Gérer les catégories...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Taux de taxe</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>Taux de taxe personnalisé  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nom de l&apos;unité</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>Ex. : Kg ou kilogramme</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nom de la sous-unité</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>Ex. : g ou gramme</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>Sous-articles par unité *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>Ex. : saisissez 1000 si l&apos;unité est Kg</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Qu&apos;est-ce que c&apos;est ?</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Imprimer l&apos;unité</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>Imprimer le nom de l&apos;unité sur les tickets et les bons de commande</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Sélectionner une image...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>Ajouter du stock...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Ajouter un produit</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>Mettre à jour le produit</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Taux de %1</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>Taux de %1 personnalisé  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>Taux de taxe désactivé</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Recherchez le produit et appuyez sur Entrée pour le sélectionner</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Image introuvable dans le dossier d&apos;images : </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>Image introuvable : </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Dossier des images produits</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le chemin du dossier d&apos;images n&apos;est pas défini. Veuillez ouvrir les paramètres, définir le chemin du dossier d&apos;images et y placer toutes les images de vos produits.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>Le code article %1 n&apos;est pas valide.
Caractères alphanumériques et spéciaux autorisés, 50 caractères au maximum. </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>Le code article %1 est déjà attribué à un autre produit. Veuillez saisir un autre code.</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>Erreur : veuillez saisir un nom de produit valide</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>Erreur : veuillez saisir un nom de produit valide.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>Erreur : la valeur Articles par unité ne peut pas être &apos;0&apos;. La valeur minimale est 1.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>Erreur : la valeur Articles par unité ne peut pas être &apos;0&apos;. La valeur minimale est &apos;1&apos;.</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>Erreur : taux de taxe non valide. Veuillez saisir une valeur numérique (0 à 99%1999).</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>Erreur : veuillez sélectionner une catégorie de produit</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>Erreur système : impossible d&apos;ajouter le produit avec le code %1</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>Impossible d&apos;ajouter le produit avec le code %1. Ce code existe déjà pour un autre produit.</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>Nouveau produit avec le code %1 ajouté.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le produit a été ajouté à la base de données avec un stock à 0. Vous pouvez maintenant mettre à jour le stock de ce produit. Après avoir cliqué sur &lt;b&gt;&apos;Ajouter du stock&apos;&lt;/b&gt;, la fenêtre de stock &lt;b&gt;Ajouter/Modifier&lt;/b&gt; s&apos;ouvrira, préremplie avec les données de ce produit. Vous pouvez ajouter un ou plusieurs stocks à un même produit.&lt;/p&gt;&lt;p&gt;Veuillez renseigner les informations de stock dans la fenêtre qui va s&apos;afficher. Ensuite, vous pourrez revenir ici pour ajouter d&apos;autres produits. &lt;b&gt;Notez que vous pouvez ajouter plusieurs stocks à un même produit avec des codes de stock ou des codes-barres différents.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;ASTUCE : TOUCHE ENTRÉE&lt;/b&gt; Appuyer sur Entrée dans un champ modifiable équivaut à cliquer sur Ajouter ou Mettre à jour.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>Nouveau produit avec le code %1 ajouté, mais son stock n&apos;a pas pu être créé. Veuillez ajouter son stock via « Ajouter du stock... ».</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>Erreur : le produit avec le code %1 n&apos;existe plus. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>Erreur système : impossible de mettre à jour les données du produit.</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>Produit existant avec le code %1 mis à jour</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Images des produits</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Veuillez définir le chemin du &lt;b&gt;Dossier des images produits&lt;/b&gt; dans les paramètres. Placez toutes les images de vos produits dans ce dossier et choisissez-les depuis ce dossier. Vous pouvez copier ce dossier sur d&apos;autres ordinateurs ou appareils exécutant Tillvane et y définir le chemin du &lt;b&gt;Dossier des images produits&lt;/b&gt; dans les paramètres.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Sélectionner l&apos;image du produit</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Fichiers image (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Imprimer le nom de l&apos;unité</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Le nom de l&apos;unité sera désormais imprimé avec la quantité sur les tickets de caisse et les bons de commande.&lt;/p&gt; &lt;p&gt;C&apos;est utile pour des unités comme kilogramme &lt;b&gt;(Kg), gramme(g),litre (L),millilitre(ml), pouce(in), mètre(m)&lt;/b&gt;. En général, si vous vendez des quantités mesurées, cochez cette case, sinon laissez-la décochée.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>Aide sur les articles par unité</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>Cette information sert au calcul du prix des sous-quantités. Dans la plupart des cas, la valeur est 1. Les produits comme les téléphones mobiles n&apos;ont pas de sous-articles et se vendent entiers. Si le produit contient des sous-articles que vous voulez vendre séparément, indiquez leur nombre dans cette case. Par exemple, si le produit est un pack de six bouteilles et que vous vendez les bouteilles à l&apos;unité, saisissez 6.  Autre exemple : un produit de 1Kg de sucre que vous vendez au gramme. Saisissez alors 1000.  Si un client veut acheter 1,5Kg de sucre, à la caisse vous saisirez 1 dans la case Quantité et 500 dans la case  Sous-quantité. </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>Veuillez saisir un code article de 1 à 50 caractères, ou en laisser générer un.</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>Erreur système : impossible d&apos;ajouter le produit %1</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>Impossible d&apos;ajouter le produit %1. Son code généré existe déjà pour un autre produit.</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Code article</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Fichier image</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 est trop long : %2 caractères au maximum.</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>Ajouter/Modifier un bon de commande</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Bon de commande</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>Numéro de BC</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Nom du fournisseur</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>Fournisseurs...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Sélectionnez selon le statut du bon de commande. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>E-mail du fournisseur</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Date d&apos;envoi</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Date de livraison</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>Vérifier les niveaux de stock</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>Rechercher dans le stock</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>Envoyer le bon de commande par e-mail</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Livraison</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Expédier via</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>Notes et horodatage</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>Saisissez vos notes ici. Elles seront aussi imprimées sur le bon de commande.</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>Horodatage du bon de commande</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Mettre à jour l&apos;horodatage</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>Détails de livraison</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>Livrer à l&apos;adresse de livraison de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>Détails du fournisseur</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>Articles sélectionnés du bon de commande</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>Ajouter un article...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;article</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>Modifier l&apos;article...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>Réceptionner le stock...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>Taxe sur les ventes</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Montant payé</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Statut du paiement</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Code article</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Quantité commandée</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>Total reçu</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total de la ligne</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prix de vente</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Numéro de lot</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Date de péremption</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Emplacement de stockage</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nom de l&apos;unité</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>ID de stock / code-barres</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>Prix unitaire avec %1</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prix unitaire</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>Montant payé non valide. Exemple : 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 est trop long : %2 caractères au maximum.</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>Erreur lors de l&apos;enregistrement du bon de commande.</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>Bon de commande enregistré.</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>Clôturer ?</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Dépense du bon de commande</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Le total de ce bon de commande sera ajouté aux dépenses. À l&apos;étape suivante, la fenêtre des dépenses s&apos;affichera avec les valeurs correspondantes. Veuillez vérifier la dépense et l&apos;ajouter.&lt;/p&gt; &lt;p&gt;C&apos;est nécessaire pour suivre les dépenses liées aux bons de commande. Ces dépenses apparaîtront dans les rapports de dépenses et financiers. Si la catégorie de dépenses correspondante n&apos;existe pas, veuillez en créer une. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>Numéro du bon de commande : </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>BONS DE COMMANDE</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Réceptionner le stock</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Ce statut indique que les articles commandés ont été livrés en partie. Veuillez sélectionner un article du bon de commande dans le tableau ci-dessous, puis cliquer sur Réceptionner le stock. Une nouvelle fenêtre s&apos;ouvrira. Complétez toutes les informations de stock et mettez le stock à jour.&lt;/p&gt; &lt;p&gt;La réception du stock vous permet d&apos;ajouter à un stock existant ou de créer un nouveau stock.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Ce statut indique que tous les articles ont été livrés. Veuillez sélectionner un article du bon de commande dans le tableau ci-dessous, puis cliquer sur Réceptionner le stock. Une nouvelle fenêtre s&apos;ouvrira. Complétez toutes les informations de stock et mettez le stock à jour.&lt;/p&gt; &lt;p&gt;La réception du stock vous permet d&apos;ajouter à un stock existant ou de créer un nouveau stock.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Statut du BC</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>Un bon de commande clôturé ne peut plus être modifié, mais reste consultable. Voulez-vous vraiment clôturer ce bon de commande ? </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>Horodatage mis à jour</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Erreur. Impossible de mettre à jour l&apos;horodatage</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un bon de commande peut avoir les statuts suivants.&lt;/p&gt;&lt;p&gt;&lt;b&gt;BROUILLON :&lt;/b&gt; À la création du bon de commande. Ajoutez des articles à la liste et définissez les autres paramètres. Vous pouvez ajouter des notes particulières.&lt;/p&gt;&lt;p&gt;&lt;b&gt;ENVOYÉ :&lt;/b&gt; Choisissez ce statut lorsque le bon de commande a été envoyé au fournisseur. Veuillez ajouter le coût total de l&apos;achat aux dépenses afin de suivre les dépenses liées aux achats.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIELLEMENT REÇU :&lt;/b&gt; Choisissez ce statut lorsque les articles commandés arrivent en partie. N&apos;oubliez pas de réceptionner le stock avec le bouton Réceptionner le stock.&lt;/p&gt;&lt;p&gt;&lt;b&gt;REÇU :&lt;/b&gt; Choisissez ce statut lorsque tous les articles ont été reçus du fournisseur.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLÔTURÉ :&lt;/b&gt; Choisissez ce statut pour clôturer le bon de commande. Une fois clôturé, le bon de commande ne peut plus être modifié et passe en lecture seule.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>Voir...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>Voir le bon de commande</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>INTROUVABLE</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>Veuillez sélectionner le fournisseur de ce bon de commande</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>Erreur lors de la suppression de l&apos;article commandé.</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>Aucun article sélectionné. Veuillez sélectionner une ligne ou un article dans le tableau.</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>Erreur : les prix des articles n&apos;ont pas pu être adaptés au nouveau mode de taxe. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>BON DE COMMANDE</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Livrer à</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>N° BC</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>BROUILLON</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>ENVOYÉ</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>PARTIELLEMENT REÇU</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>REÇU</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>CLÔTURÉ</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAYÉ</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PARTIELLEMENT PAYÉ</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAYÉ</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>DÉSACTIVER %1 POUR LES ARTICLES DU BC</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>ACTIVER %1 POUR LES ARTICLES DU BC</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>Nom du destinataire</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>Adresse de livraison</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>Contact de livraison</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>Expédier via</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>La valeur de stock bas doit être un nombre entier, par exemple 5.</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>Le bon de commande est envoyé, mais son total n&apos;a pas été enregistré comme dépense : votre rôle ne peut pas utiliser les Dépenses. Veuillez demander à un utilisateur ayant les Dépenses de l&apos;ajouter.</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>Exportation des données</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>Les données seront exportées dans un fichier texte d&apos;extension CSV. Elles seront séparées par une virgule ou une tabulation, selon le choix fait dans la boîte de dialogue des paramètres. Après l&apos;exportation, vous pouvez ouvrir ce fichier dans Excel ou un autre programme de votre choix pour le consulter, l&apos;imprimer ou l&apos;utiliser autrement. </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Données exportées avec succès dans le fichier %1</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>Les lignes n&apos;ont pas pu toutes être lues depuis le serveur de base de données, aucun fichier n&apos;a donc été écrit. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Sélectionner...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>Veuillez sélectionner le dossier de destination de la sauvegarde</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Sélectionner un dossier...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>Sélectionner l&apos;EXE</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>Fichiers Exe (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>Outil de dump : mariadb-dump, fourni avec le client MariaDB (mysqldump fonctionne aussi). Celui trouvé dans le PATH est proposé ; saisissez ou sélectionnez un autre chemin.</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>Chemin de mariadb-dump, p. ex. /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>L&apos;outil de dump « %1 » n&apos;est pas un programme exécutable. Veuillez saisir ou sélectionner le chemin de mariadb-dump (ou mysqldump).</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>Le dossier de sauvegarde « %1 » n&apos;est pas un dossier existant. Veuillez saisir son chemin complet ou le sélectionner.</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>L&apos;outil de sauvegarde n&apos;a pas pu être lancé : %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>L&apos;outil de sauvegarde s&apos;est arrêté de façon inattendue.</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>L&apos;outil de sauvegarde s&apos;est terminé avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>L&apos;outil de sauvegarde n&apos;a écrit aucun fichier de sauvegarde.</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>Aucune base de données valide n&apos;est sélectionnée.</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>Base de données %1 « %2 » : %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>La sauvegarde s&apos;est terminée avec succès. Toutes les données ont été enregistrées dans un fichier SQL. Utilisez l&apos;outil MySQL Workbench pour restaurer la sauvegarde. Cet outil est disponible gratuitement à l&apos;adresse </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>ÉCHEC de la sauvegarde. Ces bases de données n&apos;ont pas été enregistrées :</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>Le fichier de sauvegarde &quot;%1&quot; n&apos;a pas pu être créé à neuf (un fichier de ce nom existe déjà, ou le dossier n&apos;est pas accessible en écriture). Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>Le dossier des modules de connexion de l&apos;outil de sauvegarde n&apos;a pas pu être créé. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>Générateur de codes-barres</translation>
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
        <translation>Paramètres des codes-barres</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Type de code-barres</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Largeur du code-barres</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Hauteur du code-barres</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Espacement des codes-barres</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>Mode impression</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>Mode conception</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>Quantité à imprimer</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Quantité par code</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>Mise en page d&apos;impression</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Lignes par page</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Colonnes par page</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>Valeur du code-barres</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>Saisissez le code article ou la valeur du code-barres</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Saisissez le nom du produit</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>Saisissez le prix du produit</translation>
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
        <translation>Imprimer le nom</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>Imprimer le prix</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>Code-barres par ligne</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>Nom du produit par ligne</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>Prix par ligne</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copier l&apos;image</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;image du code-barres a été copiée dans le presse-papiers. Vous pouvez la coller dans un document Word ou Excel ou dans tout autre programme, comme Paint. Cette image peut être redimensionnée, recadrée ou modifiée, et vous pouvez créer votre propre planche de codes-barres à imprimer.&lt;/p&gt; &lt;p&gt;Si vous passez en mode Impression, vous pouvez imprimer en PDF avec la même configuration que celle utilisée pour concevoir cette image.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>Générateur de codes-barres</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>L&apos;image du code-barres a été copiée ; vous pouvez la coller dans d&apos;autres documents ou feuilles de calcul.</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>Le générateur de codes-barres crée les étiquettes pour les valeurs saisies dans la case de cet écran. Un fichier PDF contenant toutes les étiquettes sera généré. Veuillez enregistrer ce fichier pour l&apos;imprimer. Adobe PDF Reader est nécessaire à cet effet. Veuillez installer un lecteur PDF. Le chargement du fichier peut prendre quelques secondes après la génération. Vous pouvez enregistrer ce fichier à un autre emplacement ou simplement l&apos;imprimer. Après impression, vous pouvez utiliser ces codes-barres pour vos articles en stock. Le lecteur de codes-barres les lira et les transmettra directement à la caisse. Avec des ciseaux ou un massicot, découpez la planche en étiquettes individuelles à coller sur vos articles.</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>Générateur d&apos;étiquettes code-barres</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>Veuillez saisir une ou plusieurs valeurs de code dans la case.</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>La planche d&apos;étiquettes n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>Les lignes de stock n&apos;ont pas pu être lues : %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>Modifier le stock</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Détails du produit</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Code article</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>Saisissez le code article ici</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saisissez ici le code article, le produit correspondant sera sélectionné&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Taux de taxe</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>Sous-articles </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>Code de stock/Code-barres</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Saisissez le code-barres de ce stock d&apos;articles. Un produit peut avoir plusieurs stocks avec des codes-barres ou des codes différents&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>Générer automatiquement le code de stock</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>Réglage du bouton de caisse</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>Afficher comme bouton de caisse                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>Détails du stock</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>SERVICE SANS QUANTITÉ</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>Sélectionner ou ajouter un stock</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>Sélectionnez un stock existant dans la liste déroulante, ou ajoutez-en un</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>Coût unitaire d&apos;achat *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>HT</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>TTC</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>Prix de vente *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>Remise (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>Quantité *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Sous-quantité</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>Avec date de péremption</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>Sans péremption</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>Fournisseur*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Seuil de réapprovisionnement</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Si la quantité passe sous ce seuil, un nouveau bon de commande sera généré automatiquement&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantité de réapprovisionnement</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Numéro de lot</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Saisir si disponible</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Emplacement de stockage</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>Ajouter un nouveau stock</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Recherchez le produit et appuyez sur Entrée</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Sans %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Avec %1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Taux de %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cette fenêtre permet de saisir un nouveau stock ou de mettre à jour les stocks existants des produits.&lt;/p&gt; &lt;p&gt;Veuillez d&apos;abord sélectionner un produit en saisissant son code ou son nom, ou utilisez la recherche. Chaque produit peut avoir plusieurs stocks. Sélectionnez le stock à mettre à jour dans la liste, ou choisissez &lt;b&gt;&apos;Ajouter&apos;&lt;/b&gt; pour créer un nouveau stock. Chaque stock doit avoir un code ou un code-barres unique. Au départ, le premier stock reçoit le même code que le produit, mais il peut être modifié à tout moment. Un produit peut avoir plusieurs stocks.&lt;/p&gt;&lt;p&gt;&lt;b&gt;ASTUCE : TOUCHE ENTRÉE&lt;/b&gt; Appuyer sur Entrée dans un champ modifiable équivaut à cliquer sur Ajouter ou Mettre à jour.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>Mettre à jour l&apos;article en stock</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>Erreur : le système n&apos;a trouvé aucun produit avec le code ( %1 )</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>INTROUVABLE</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>Le code %1 n&apos;est pas valide. Veuillez saisir un code valide de 1 à 50 caractères.</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>Erreur : le code %1 existe déjà pour un autre stock. Veuillez choisir un autre code.</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Erreur : veuillez sélectionner une date de péremption valide.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>Erreur : veuillez saisir un prix d&apos;achat valide.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Erreur : veuillez saisir un prix de vente valide.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>Erreur : veuillez saisir une valeur numérique pour la quantité.</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>Erreur : la quantité ne peut pas être négative.</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>Veuillez saisir une valeur numérique pour les sous-articles.</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>Erreur : la sous-quantité ne peut pas être négative.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Veuillez saisir une valeur numérique pour le seuil de réapprovisionnement.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>Erreur : veuillez saisir une valeur numérique pour la quantité de réapprovisionnement.</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>Erreur : remise non valide. Veuillez saisir une valeur numérique de 0 à 99%199</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>Erreur : veuillez sélectionner un fournisseur dans la liste ou en ajouter un nouveau.</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>Erreur : veuillez d&apos;abord sélectionner un produit par code ou par nom.</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>Stock avec le code %1 mis à jour</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>Stock avec le code %1 ajouté</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>Erreur lors de l&apos;ajout ou de la mise à jour du stock</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>Erreur : le stock de %1 a changé entre-temps et vaut maintenant %2. Rien n&apos;a été enregistré ; vérifiez la quantité et mettez à jour à nouveau.</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>Erreur : le stock avec le code %1 n&apos;existe plus. Rien n&apos;a été enregistré.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>Veuillez saisir un code de stock de 1 à 50 caractères, ou en laisser générer un.</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>prix d&apos;achat</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>prix de vente</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>quantité</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>sous-quantité</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>remise</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>MONNAIE %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Point de vente</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>Code du lecteur</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>Indique si les codes lus arrivent dans le champ du lecteur [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>Sortie du lecteur ou code saisi, puis Entrée pour charger</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>Produit sélectionné</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prix de vente</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>Prix personnalisé</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>Saisir le code de l&apos;article</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>Saisir un code article [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>Remise %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>Remise en pourcentage du montant de la ligne</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>Remise en montant sur toute la ligne</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;article</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>Supprimer la ligne sélectionnée [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Sous-quantité</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Ajouter l&apos;article</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>Ajouter l&apos;article à la vente [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>TAXE</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAYÉ</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>DÛ</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>Boutons produits</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>Afficher tous les boutons produits [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>Page précédente [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>Page suivante [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>Détails de la facture</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Numéro de facture</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Date d&apos;envoi</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Statut du paiement</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Mettre à jour l&apos;horodatage</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Livraison</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Expédier via</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>Livrer à l&apos;adresse du client</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>AUCUN CLIENT SÉLECTIONNÉ</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>E-mail au client...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>Recherche de facture</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>Détails du ticket</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Numéro de ticket</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>Rechercher un ticket</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>Paiements en attente</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>Fermer l&apos;écran de vente [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>Plus d&apos;options [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>PLUS</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>Commencer une nouvelle vente [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NOUVEAU</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>Imprimer le ticket ou la facture [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMER</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>Ticket ou facture en PDF [F4]</translation>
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
        <translation>Payer le montant dû et enregistrer [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>PAYER LE DÛ</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>Enregistrer le paiement [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ENREGISTRER</translation>
    </message>
    <message>
        <source>Park the sale as a pending payment [F9]</source>
        <translation>Mettre la vente en attente de paiement [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>PAYER PLUS TARD</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>Mode retour [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>Rechercher dans le stock [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>RECHERCHER</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>Clients [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>CLIENTS</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>Basculer entre mode ticket et mode facture</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>MODE
TICKET</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODE</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>FACTURE DE VENTE</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>TICKET DE CAISSE</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAYÉ</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PARTIELLEMENT PAYÉ</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Numéro de référence</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>TAXE SUR LES VENTES</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>TOTAL %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>PAYÉ %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>DÛ %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>Remise %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Recherchez le produit et appuyez sur Entrée pour le sélectionner</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Paramètres de la caisse&lt;/b&gt; Vous pouvez ouvrir la fenêtre des paramètres avec le bouton Plus d&apos;options ou avec F1. Personnalisez-la selon votre usage et vos besoins.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Pavé numérique à l&apos;écran&lt;/b&gt; Pour les caisses à écran tactile, un pavé numérique virtuel est disponible. Affichez-le en cliquant sur Plus (F1), puis sur Afficher le pavé numérique.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Raccourcis clavier de la caisse&lt;/b&gt; Différentes touches sont associées à différentes fonctions de la caisse. Pour voir tous les raccourcis, cliquez sur &lt;b&gt;Plus&lt;/b&gt; ou F1, puis sur &lt;b&gt;Afficher les raccourcis clavier&lt;/b&gt;. &lt;b&gt;Ctrl+K&lt;/b&gt; ouvre aussi le guide dans le lecteur PDF.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Paiement rapide : &lt;/b&gt; Configurez le paiement rapide depuis la fenêtre des paramètres ou le menu Outils.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Lecteur de codes-barres : &lt;/b&gt;Si vous utilisez un lecteur de codes-barres, branchez-le à votre ordinateur ou appareil. L&apos;écran de caisse capture les codes-barres lus par le lecteur. Configurez le lecteur selon les instructions de la fenêtre des paramètres de caisse. Si vous n&apos;utilisez pas de lecteur, vous pouvez le désactiver dans les paramètres de caisse.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sélection des produits : &lt;/b&gt;Sélectionnez les produits avec les boutons illustrés à l&apos;écran ou tapez le nom du produit dans la zone de sélection.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>Page %1 sur %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>Page de catégories %1 sur %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>IMAGE
 INTROUVABLE</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>INUTILISÉ</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Disposition des boutons</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Disposition et taille des boutons produits&lt;/b&gt;&lt;br&gt;&lt;br&gt;Ces boutons sont entièrement personnalisables. Vous pouvez afficher ou masquer l&apos;onglet Boutons produits dans la fenêtre des paramètres, section Point de vente. Vous pouvez aussi modifier la taille des boutons, et augmenter ou diminuer le nombre de lignes et de colonnes. Ouvrez les paramètres de caisse avec le bouton Plus ou F1, puis le bouton Paramètres de caisse.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>Initialisation de l&apos;afficheur client...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>Impossible de récupérer les données du stock</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>Erreur lors de l&apos;enregistrement de la transaction. Veuillez vérifier la connexion à la base de données des ventes.</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>Le stock de %1 n&apos;a pas pu être mis à jour, l&apos;article n&apos;a donc pas été ajouté. Veuillez vérifier la connexion à la base de données de stock.</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>Vente d&apos;un article en rupture de stock. Veuillez mettre le stock à jour.</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>Cet article est en rupture de stock</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>Cet article ne peut être vendu qu&apos;entier. La sous-quantité doit être 0.</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>La quantité demandée n&apos;est pas disponible. Il y a %1 articles et %2 sous-articles en stock.</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>Veuillez saisir un prix de vente valide.</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>Saisissez la remise soit en %, soit en montant %1, mais pas les deux.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>Remise non valide. Veuillez saisir une remise numérique de 0 à 99%199 (%).</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>Remise non valide. Veuillez saisir une remise valide. Exemple %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>La quantité ne peut pas être négative. Utilisez le mode retour pour les articles retournés.</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>La sous-quantité ne peut pas être négative. Utilisez le mode retour pour les articles retournés.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prix unitaire</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>Sous-qté</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total de la ligne</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>Article en rupture de stock</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>Cet article est en rupture de stock. Voulez-vous quand même poursuivre la vente ? Oui pour continuer, Non pour annuler.</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>Le mode facture est sélectionné.</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>MODE
FACTURE</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>Le mode ticket est sélectionné, le mode facture est désactivé.</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>Rien n&apos;a changé, déjà enregistré.</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>Aucune vente à enregistrer.</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>Erreur. Facture non enregistrée.</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>Facture enregistrée.</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>Client sélectionné : </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Sélection du client</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Sélection du client : &lt;/b&gt;Un client a été sélectionné. Ses données seront imprimées sur la facture ou le reçu grand format et enregistrées dans la base de données.  Sur les petits tickets, seul le nom du client est imprimé. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Comment désélectionner ?&lt;/b&gt; Ce bouton est à bascule : une fois enfoncé, il reste dans cet état (sélectionné). Appuyez à nouveau dessus pour désélectionner le client ; le bouton reviendra à son état normal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>Client désélectionné.</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>CLIENT SÉLECTIONNÉ</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>Horodatage de la facture mis à jour</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>Horodatage du ticket mis à jour</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>Aucune vente dont l&apos;horodatage pourrait être mis à jour.</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Erreur. Impossible de mettre à jour l&apos;horodatage</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>Aucune ligne sélectionnée dans le tableau des ventes.</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>Lorsqu&apos;un article déjà vendu est supprimé, une transaction inverse est exécutée : le stock, le total général, la taxe et la remise sont ajustés en conséquence et l&apos;article est remis en stock.  Tillvane met à jour le stock en temps réel, toutes ces étapes sont donc nécessaires. Le système les exécute automatiquement en arrière-plan. </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>Cette vente est payée et enregistrée, ses lignes ne peuvent donc pas être supprimées. Utilisez le mode retour pour les articles retournés.</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>Cette ligne n&apos;est plus enregistrée ; elle a été supprimée sur une autre caisse.</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>Aucun stock trouvé avec le code %1, l&apos;article n&apos;a donc pas été supprimé.</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>Erreur lors de la suppression de l&apos;article</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Mode retour</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le système est maintenant en mode &lt;b&gt;Retour d&apos;articles&lt;/b&gt;. À chaque vente, les articles seront remis en stock et le total ajusté. Appuyez à nouveau pour revenir au mode &lt;b&gt;Vente normale&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;L&apos;article retourné peut être sélectionné avec les boutons produits illustrés, en tapant le nom du produit ou en saisissant son code. Veillez à ce que la quantité et les remises soient celles de la vente. L&apos;article retourné apparaîtra comme une transaction négative dans le système.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>Pour appliquer les paramètres, la caisse va redémarrer.</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Guide rapide de Tillvane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Raccourcis clavier &amp; guide de démarrage rapide : &lt;/b&gt; Tillvane POS va ouvrir le guide de démarrage rapide et les raccourcis clavier de la caisse dans le lecteur  PDF par défaut. Vous pouvez l&apos;imprimer pour référence. Pour ouvrir rapidement ce même document, utilisez la combinaison &lt;b&gt;Ctrl+K&lt;/b&gt; : appuyez sur Ctrl et K en même temps.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>Le montant payé est inférieur au montant dû. Voulez-vous quand même enregistrer dans cet état ?</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>Erreur lors de l&apos;enregistrement des informations de paiement</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>Ajouté aux paiements en attente</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>Payé et enregistré.</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Payer</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>La fonction Payer remplace le montant payé actuel par le montant dû, puis finalise et enregistre la vente en cours. Si vous voulez enregistrer  l&apos;état actuel avec la valeur actuelle, appuyez plutôt sur Enregistrer.</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>Voulez-vous poursuivre avec la fonction Payer ? Oui pour continuer, Non pour annuler.</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>Fermer la caisse ?</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>Voulez-vous vraiment fermer la caisse ?</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>Erreur lors de la lecture des paiements en attente.</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>En attente (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>Rien à mettre en attente de paiement. Créez d&apos;abord une vente.</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>La vente ne contient aucun article. Rien à mettre en attente de paiement.</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Paiement en attente</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La fonction &lt;b&gt;Payer plus tard&lt;/b&gt; met la vente en cours en attente de paiement. C&apos;est très utile pour mettre en attente le paiement d&apos;un client tout en servant le client suivant. C&apos;est aussi pratique dans les restaurants et cafés où le client commande d&apos;abord et paie ensuite. Vous pouvez mettre chaque commande en attente et la rouvrir quand le client est prêt à payer.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>Erreur lors de la création du paiement en attente.</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>Référence du paiement</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>Paiement_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>Cette vente n&apos;est plus en attente : une autre caisse l&apos;a reprise.</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>Erreur lors de la reprise du paiement en attente. Veuillez vérifier la connexion à la base de données des ventes.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>Veuillez modifier les paramètres de l&apos;imprimante de caisse dans la fenêtre des paramètres. Vous pouvez choisir une imprimante de bureau ou une imprimante de tickets. Actuellement, l&apos;impression se fait dans un fichier PDF. Assurez-vous qu&apos;Adobe Reader est installé, il est nécessaire pour afficher le ticket PDF. Ouvrez la fenêtre des paramètres avec le bouton Plus ou F1, puis Paramètres.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Impression secondaire en PDF</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>L&apos;imprimante secondaire sert à imprimer simultanément sur une autre imprimante. À chaque impression de ticket, selon les paramètres, une seconde impression est envoyée à l&apos;imprimante secondaire. C&apos;est utile dans les restaurants pour imprimer en même temps en cuisine. Veuillez modifier les paramètres de l&apos;imprimante de caisse secondaire dans la fenêtre des paramètres. Vous pouvez choisir une imprimante de bureau ou une imprimante de tickets. Actuellement, l&apos;impression se fait dans un fichier PDF. Assurez-vous qu&apos;Adobe Reader est installé, il est nécessaire pour afficher le ticket PDF. Ouvrez la fenêtre des paramètres avec le bouton Plus ou F1, puis Paramètres.</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Sens d&apos;impression</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Paramètres du ticket :&lt;/b&gt; Vous pouvez modifier les paramètres du ticket dans la fenêtre des paramètres. Les réglages par défaut sont prévus pour du papier de 3 pouces ou 76,2 mm. Vous devrez peut-être aussi adapter les réglages de votre imprimante thermique. Choisissez le mode d&apos;impression document sur l&apos;imprimante thermique, et non l&apos;impression page par page. Tillvane imprime le ticket comme un document. Ouvrez la fenêtre des paramètres avec le bouton Plus, puis Paramètres. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo sur le ticket :&lt;/b&gt; Dans les paramètres, vous pouvez aussi choisir d&apos;imprimer le logo sur le petit ticket et en régler la taille.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Sens d&apos;impression du ticket :&lt;/b&gt; Vous pouvez changer le sens d&apos;impression dans la fenêtre des paramètres, section Petit ticket. Choisissez &lt;b&gt;Tête en bas&lt;/b&gt; ou &lt;b&gt;Tête en haut&lt;/b&gt;. Ce choix détermine l&apos;impression et la façon dont le ticket sort de l&apos;imprimante.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>Impression PDF</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Le fichier %1 est déjà ouvert ou verrouillé. Veuillez fermer ce fichier PDF et imprimer à nouveau.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;E-mail au client : &lt;/b&gt; Le système va générer un document PDF avec un nom unique. Il ouvrira aussi le client de messagerie par défaut de votre ordinateur avec un message prêt à envoyer, ce PDF en pièce jointe. Cette fonction fonctionne avec Microsoft Outlook et de nombreux autres clients de messagerie. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Emplacement des PDF générés : &lt;/b&gt; Par défaut, les documents PDF sont générés dans le répertoire suivant.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>Aucun client sélectionné.</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>Veuillez d&apos;abord commencer une nouvelle facture.</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>Veuillez d&apos;abord commencer un nouveau ticket.</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>Génération du fichier PDF...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>Lancement du client de messagerie...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>Vente %1 introuvable.</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>Erreur lors de la lecture de la vente. Veuillez vérifier la connexion à la base de données des ventes.</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>Ce n&apos;est pas une facture valide.</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>Ce n&apos;est pas un ticket valide, mais une facture.</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>Facture en attente ouverte</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>Paiement en attente ouvert</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>Facture ouverte</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>Le ticket de caisse a été ouvert.</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>Aucun produit trouvé avec le code %1</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Saisir le code</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Code article</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>Aucun produit sélectionné. Veuillez le sélectionner en tapant son nom ou en saisissant son code.</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>D&apos;autres caisses ont vendu le même stock au même moment, %1 n&apos;a donc pas été ajouté. Veuillez le saisir à nouveau.</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>Le prix de vente ne peut pas être inférieur à 0.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>La remise doit être comprise entre 0 et 100 %.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>La remise doit être comprise entre 0 et le montant de la ligne, soit %1 %2.</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>MODE RETOUR : les articles saisis maintenant sont remboursés. Appuyez sur F7 pour le terminer.</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>Le mode retour est désactivé : les articles saisis maintenant sont vendus.</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>Aucun stock trouvé avec le code %1</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>Le code de stock %1 n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>Quantité non valide. Veuillez saisir une quantité numérique.</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>Sous-articles non valides. Veuillez saisir un nombre de sous-articles numérique.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>Vous n&apos;êtes pas autorisé à utiliser cette fonction. Veuillez contacter l&apos;ADMINISTRATEUR de Tillvane et demander les autorisations de gestion des ventes.</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>Rien n&apos;a changé depuis le dernier enregistrement.</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>Le montant payé est inférieur au montant dû</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>Une ligne a besoin d&apos;une quantité : saisissez au moins un article ou un sous-article.</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>Une ligne contient au plus %1 unités de %2.</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>Les prix et les montants de ligne doivent être des nombres inférieurs à %1.</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>Les lignes enregistrées de cette vente font %1, et non le total qui devait être enregistré. Les lignes enregistrées sont maintenant affichées : veuillez les vérifier et enregistrer à nouveau.</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>REMBOURSEMENT %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>Page %1 sur %2+ </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>Page de catégories %1 sur %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>%1 n&apos;a pas été exécuté : fermez d&apos;abord la fenêtre ouverte.</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>La remise s&apos;applique au prochain article saisi ; elle ne modifie pas la ligne sélectionnée. Pour modifier cette ligne, supprimez-la et saisissez-la à nouveau avec la remise.</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>Une ligne contient au plus %1 sous-unités.</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>Un prix saisi doit être inférieur à %1.</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>Le clic n&apos;a pas été exécuté : fermez d&apos;abord la fenêtre ouverte.</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>La vente %1 est payée et enregistrée : son reçu peut être imprimé, et l&apos;article suivant commence une nouvelle vente.</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>La vente %1 est mise en attente : l&apos;article suivant commence une nouvelle vente.</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>La vente %1 est toujours en attente, rien n&apos;a donc été fait. Reprenez-la dans les paiements en attente pour la poursuivre.</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>Tél. : 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>prix de vente</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>remise</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>taux de taxe</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>Le stock %1 ne peut pas être vendu : %2 Veuillez le corriger dans le stock.</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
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
        <translation>Calculatrice</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>Informations sur l&apos;entreprise ou le commerce</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nom de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>Adresse de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>Nom ou ID du magasin</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ID du terminal</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>Imprimer les informations de l&apos;entreprise sur les rapports et factures</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>Logo de l&apos;entreprise</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>Chemin du logo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>Taille du logo</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>Imprimer le logo de l&apos;entreprise sur les rapports et factures</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>Informations de livraison pour les bons de commande</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Adresse de livraison</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Numéro de contact</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Sélectionner l&apos;image du produit</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Fichiers image (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>Base de données des ventes</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>Nom de la base de données des ventes</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>Numéro de départ des tickets ou factures</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>Le numéro affiché sur les tickets ou factures commencera à partir de ce nombre.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Nom de la base de données</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>Le nom de la base de données est vide. Veuillez saisir un nom pour la base de données des ventes.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>Veuillez saisir une valeur numérique valide supérieure à zéro pour le numéro de série.</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>Veuillez saisir une valeur numérique supérieure à zéro pour le numéro de série.</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>Symbole monétaire</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>Décimales de la devise (chiffres après le séparateur décimal)</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>Décimales des montants finaux à la caisse  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>Les montants finaux seront arrondis à la caisse selon ce réglage</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>Séparateur décimal et des milliers</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>Choisir le format de langue</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>Le séparateur décimal et celui des milliers varient selon les langues et les pays. Veuillez choisir dans la liste suivante le format de langue pour les montants et les quantités.</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>LE MONTANT D&apos;EXEMPLE 12345678.32 SERA AFFICHÉ AINSI : %1 </translation>
    </message>
    <message>
        <source>AnyLanguage</source>
        <translation>Toute langue</translation>
    </message>
    <message>
        <source>English/UnitedStates</source>
        <translation>Anglais/États-Unis</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abkhaze</translation>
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
        <translation>Albanais</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharique</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Arménien</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamais</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Aymara</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaïdjanais</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Bachkir</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basque</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengali</translation>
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
        <translation>Bichelamar</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Breton</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgare</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birman</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Biélorusse</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalan</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinois</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corse</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croate</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Tchèque</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danois</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Néerlandais</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Espéranto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonien</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Féroïen</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Fidjien</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnois</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Français</translation>
    </message>
    <message>
        <source>WesternFrisian</source>
        <translation>Frison occidental</translation>
    </message>
    <message>
        <source>Gaelic</source>
        <translation>Gaélique</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galicien</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Géorgien</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Greenlandic</source>
        <translation>Groenlandais</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>Guarani</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Goudjarati</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Haoussa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hébreu</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hongrois</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandais</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésien</translation>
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
        <translation>Inupiaq</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandais</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonais</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanais</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Kannada</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>Cachemiri</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazakh</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Kirghize</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coréen</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurde</translation>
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
        <translation>Latin</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letton</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lituanien</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macédonien</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malgache</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malais</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltais</translation>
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
        <translation>Marshallais</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongol</translation>
    </message>
    <message>
        <source>NauruLanguage</source>
        <translation>Nauruan</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Népalais</translation>
    </message>
    <message>
        <source>NorwegianBokmal</source>
        <translation>Norvégien bokmål</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Occitan</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriya</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Pachto</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonais</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugais</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Pendjabi</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Quechua</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Roumain</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>Samoan</translation>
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
        <translation>Serbe</translation>
    </message>
    <message>
        <source>Ossetic</source>
        <translation>Ossète</translation>
    </message>
    <message>
        <source>SouthernSotho</source>
        <translation>Sotho du Sud</translation>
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
        <translation>Cingalais</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Swati</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Slovaque</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Slovène</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espagnol</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Soundanais</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Swahili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Suédois</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Sarde</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tadjik</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamoul</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tatar</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Télougou</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibétain</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrigna</translation>
    </message>
    <message>
        <source>Tongan</source>
        <translation>Tongien</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>Turkmène</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Tahitien</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Ouïghour</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainien</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Ourdou</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Ouzbek</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamien</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>Volapük</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Gallois</translation>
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
        <translation>Zoulou</translation>
    </message>
    <message>
        <source>NorwegianNynorsk</source>
        <translation>Norvégien nynorsk</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosniaque</translation>
    </message>
    <message>
        <source>Divehi</source>
        <translation>Maldivien</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Mannois</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Cornique</translation>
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
        <translation>Syriaque</translation>
    </message>
    <message>
        <source>Blin</source>
        <translation>Blin</translation>
    </message>
    <message>
        <source>Geez</source>
        <translation>Guèze</translation>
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
        <translation>Tigré</translation>
    </message>
    <message>
        <source>Jju</source>
        <translation>Jju</translation>
    </message>
    <message>
        <source>Friulian</source>
        <translation>Frioulan</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Venda</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>Éwé</translation>
    </message>
    <message>
        <source>Walamo</source>
        <translation>Walamo</translation>
    </message>
    <message>
        <source>Hawaiian</source>
        <translation>Hawaïen</translation>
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
        <translation>Suisse allemand</translation>
    </message>
    <message>
        <source>SichuanYi</source>
        <translation>Yi du Sichuan</translation>
    </message>
    <message>
        <source>Kpelle</source>
        <translation>Kpellé</translation>
    </message>
    <message>
        <source>LowGerman</source>
        <translation>Bas allemand</translation>
    </message>
    <message>
        <source>SouthNdebele</source>
        <translation>Ndébélé du Sud</translation>
    </message>
    <message>
        <source>NorthernSotho</source>
        <translation>Sotho du Nord</translation>
    </message>
    <message>
        <source>NorthernSami</source>
        <translation>Same du Nord</translation>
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
        <translation>Peul</translation>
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
        <translation>Ndébélé du Nord</translation>
    </message>
    <message>
        <source>Rombo</source>
        <translation>Rombo</translation>
    </message>
    <message>
        <source>Tachelhit</source>
        <translation>Chleuh</translation>
    </message>
    <message>
        <source>Kabyle</source>
        <translation>Kabyle</translation>
    </message>
    <message>
        <source>Nyankole</source>
        <translation>Nyankolé</translation>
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
        <translation>Créole mauricien</translation>
    </message>
    <message>
        <source>Makonde</source>
        <translation>Makondé</translation>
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
        <translation>Capverdien</translation>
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
        <translation>Massaï</translation>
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
        <translation>Kiga</translation>
    </message>
    <message>
        <source>CentralMoroccoTamazight</source>
        <translation>Tamazight du Maroc central</translation>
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
        <translation>Avar</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Tchétchène</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Slavon d&apos;église</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Tchouvache</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>Cri</translation>
    </message>
    <message>
        <source>Haitian</source>
        <translation>Haïtien</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>Héréro</translation>
    </message>
    <message>
        <source>HiriMotu</source>
        <translation>Hiri motu</translation>
    </message>
    <message>
        <source>Kanuri</source>
        <translation>Kanouri</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>Komi</translation>
    </message>
    <message>
        <source>Kongo</source>
        <translation>Kikongo</translation>
    </message>
    <message>
        <source>Kwanyama</source>
        <translation>Kuanyama</translation>
    </message>
    <message>
        <source>Limburgish</source>
        <translation>Limbourgeois</translation>
    </message>
    <message>
        <source>LubaKatanga</source>
        <translation>Luba-katanga</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxembourgeois</translation>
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
        <translation>Wallon</translation>
    </message>
    <message>
        <source>Aghem</source>
        <translation>Aghem</translation>
    </message>
    <message>
        <source>Basaa</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Zarma</source>
        <translation>Zarma</translation>
    </message>
    <message>
        <source>Duala</source>
        <translation>Douala</translation>
    </message>
    <message>
        <source>JolaFonyi</source>
        <translation>Diola-fogny</translation>
    </message>
    <message>
        <source>Ewondo</source>
        <translation>Éwondo</translation>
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
        <translation>Moundang</translation>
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
        <translation>Iakoute</translation>
    </message>
    <message>
        <source>Sangu</source>
        <translation>Sangu</translation>
    </message>
    <message>
        <source>CongoSwahili</source>
        <translation>Swahili du Congo</translation>
    </message>
    <message>
        <source>Tasawaq</source>
        <translation>Tasawaq</translation>
    </message>
    <message>
        <source>Vai</source>
        <translation>Vaï</translation>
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
        <translation>Avestique</translation>
    </message>
    <message>
        <source>Asturian</source>
        <translation>Asturien</translation>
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
        <translation>Aragonais</translation>
    </message>
    <message>
        <source>Akkadian</source>
        <translation>Akkadien</translation>
    </message>
    <message>
        <source>AncientEgyptian</source>
        <translation>Égyptien ancien</translation>
    </message>
    <message>
        <source>AncientGreek</source>
        <translation>Grec ancien</translation>
    </message>
    <message>
        <source>Aramaic</source>
        <translation>Araméen</translation>
    </message>
    <message>
        <source>Balinese</source>
        <translation>Balinais</translation>
    </message>
    <message>
        <source>Bamun</source>
        <translation>Bamoun</translation>
    </message>
    <message>
        <source>BatakToba</source>
        <translation>Batak toba</translation>
    </message>
    <message>
        <source>Buginese</source>
        <translation>Bouguis</translation>
    </message>
    <message>
        <source>Buhid</source>
        <translation>Bouhid</translation>
    </message>
    <message>
        <source>Carian</source>
        <translation>Carien</translation>
    </message>
    <message>
        <source>Chakma</source>
        <translation>Chakma</translation>
    </message>
    <message>
        <source>ClassicalMandaic</source>
        <translation>Mandéen classique</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Copte</translation>
    </message>
    <message>
        <source>Dogri</source>
        <translation>Dogri</translation>
    </message>
    <message>
        <source>EasternCham</source>
        <translation>Cham oriental</translation>
    </message>
    <message>
        <source>EasternKayah</source>
        <translation>Kayah oriental</translation>
    </message>
    <message>
        <source>Etruscan</source>
        <translation>Étrusque</translation>
    </message>
    <message>
        <source>Gothic</source>
        <translation>Gotique</translation>
    </message>
    <message>
        <source>Hanunoo</source>
        <translation>Hanounóo</translation>
    </message>
    <message>
        <source>Ingush</source>
        <translation>Ingouche</translation>
    </message>
    <message>
        <source>LargeFloweryMiao</source>
        <translation>Miao à grandes fleurs</translation>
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
        <translation>Lycien</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydien</translation>
    </message>
    <message>
        <source>Mandingo</source>
        <translation>Mandingue</translation>
    </message>
    <message>
        <source>Manipuri</source>
        <translation>Manipuri</translation>
    </message>
    <message>
        <source>Meroitic</source>
        <translation>Méroïtique</translation>
    </message>
    <message>
        <source>NorthernThai</source>
        <translation>Thaï du Nord</translation>
    </message>
    <message>
        <source>OldIrish</source>
        <translation>Vieil irlandais</translation>
    </message>
    <message>
        <source>OldNorse</source>
        <translation>Vieux norrois</translation>
    </message>
    <message>
        <source>OldPersian</source>
        <translation>Vieux perse</translation>
    </message>
    <message>
        <source>OldTurkish</source>
        <translation>Vieux turc</translation>
    </message>
    <message>
        <source>Pahlavi</source>
        <translation>Pahlavi</translation>
    </message>
    <message>
        <source>Parthian</source>
        <translation>Parthe</translation>
    </message>
    <message>
        <source>Phoenician</source>
        <translation>Phénicien</translation>
    </message>
    <message>
        <source>PrakritLanguage</source>
        <translation>Prâkrit</translation>
    </message>
    <message>
        <source>Rejang</source>
        <translation>Rejang</translation>
    </message>
    <message>
        <source>Sabaean</source>
        <translation>Sabéen</translation>
    </message>
    <message>
        <source>Samaritan</source>
        <translation>Samaritain</translation>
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
        <translation>Taï dam</translation>
    </message>
    <message>
        <source>TaiNua</source>
        <translation>Taï-nüa</translation>
    </message>
    <message>
        <source>Ugaritic</source>
        <translation>Ougaritique</translation>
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
        <translation>Tamazight standard marocain</translation>
    </message>
    <message>
        <source>Sub currency digits must be a whole number of 1 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>Les décimales de la devise doivent être un nombre entier de 1 ou plus, comme 2 ; « %1 » n&apos;en est pas un.</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>Les décimales des montants finaux doivent être un nombre entier de 0 ou plus, comme 2 ; « %1 » n&apos;en est pas un.</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Paramètres de devise</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos; n&apos;est pas un nom de base de données valide. Un nom de base de données comporte de 1 à 64 caractères parmi les lettres A à Z et a à z, les chiffres 0 à 9 et &apos;_&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>Impossible de se connecter à &apos;%1&apos;</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> Veuillez vérifier que le serveur MySql est en marche. Sélectionnez une base de données valide pour cette version, ou créez-en une nouvelle.</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>Le premier numéro de ticket &apos;%1&apos; n&apos;est pas valide. Veuillez saisir un nombre entier composé uniquement de chiffres, sans dépasser %2.</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>Le script de création de la base de données n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>Mise à niveau de la base des ventes</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>La base de données des ventes active a été mise à niveau.</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>Mise à niveau de la base de données</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>La base de données de stock sélectionnée va être mise à niveau vers la dernière version ; cela peut prendre plusieurs minutes selon sa taille.</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>La base de données des ventes sélectionnée va être mise à niveau vers la dernière version ; cela peut prendre plusieurs minutes selon sa taille.</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>Mise à niveau de la base principale</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>Votre base de données principale de stock a été mise à niveau. Cette version apporte une nouvelle fonction : vous pouvez définir des questions de sécurité pour l&apos;utilisateur ADMINISTRATOR dans la fenêtre Utilisateurs. Elles vous aideront à vous connecter en cas d&apos;oubli du mot de passe. Veuillez définir les questions de sécurité maintenant.</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>Votre base de données principale de stock a été mise à niveau. Un champ de statut de paiement a été ajouté aux bons de commande. Veuillez vérifier vos bons de commande et mettre à jour les champs statut de paiement et montant payé. </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>Les mots de passe de ces utilisateurs n&apos;ont pas pu être repris : %1. Ils ne peuvent pas se connecter avant qu&apos;un utilisateur ADMINISTRATOR ne donne à chacun un nouveau mot de passe dans la fenêtre Utilisateurs. Le mot de passe d&apos;un utilisateur ADMINISTRATOR peut être défini à l&apos;écran de connexion (&quot;Définir le mot de passe administrateur...&quot;) par quiconque saisit un identifiant du serveur de bases de données autorisé à écrire dans cette base.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos; n&apos;est pas une base de données valide pour cette version. Sélectionnez une base de données valide pour cette version ou créez-en une nouvelle.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>Le serveur de base de données fonctionne, mais il a refusé &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>La base de données n&apos;est plus à la version %1 : un autre programme l&apos;a peut-être mise à niveau entre-temps.</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>Les catégories et taux de taxe des lignes vendues sont lus dans la base de données de stock de leurs produits.</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>Choisissez comme active la base de données de stock à laquelle ces ventes appartiennent, puis rouvrez cette base de données des ventes.</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>Aucune base de données de stock n&apos;est choisie.</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>Le serveur ne contient aucune base de données de stock &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>La base de données de stock &apos;%1&apos; ne contient aucun des produits vendus.</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>Mise à niveau de la base de données &apos;%1&apos; : étape %2 sur %3, de %4 à %5. Veuillez patienter...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>La base de données est en cours de mise à niveau.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>La base de données &apos;%1&apos; n&apos;a pas pu être mise à niveau : l&apos;étape %2 sur %3, de %4 à %5, a échoué : %6

La base de données reste à la version %4 et ne peut pas être utilisée par cette version du programme. Rien de l&apos;étape échouée ne compte : elle reprend depuis son début à la prochaine ouverture de la base de données.</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>Un mot de passe n&apos;a pas pu être haché.</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>Ventes enregistrées sans heure : %1. Elles portent maintenant l&apos;heure %2, hors de toute période demandée par les rapports, comme auparavant.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 et %2 de plus</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>Utilisateurs dont cette version ne connaissait pas le rôle : %1. Chacun de ces rôles est conservé sous son propre nom et ne peut utiliser aucun module : ses utilisateurs peuvent se connecter mais n'utiliser rien tant qu'un utilisateur ADMINISTRATOR n'a pas donné ses modules au rôle dans Gérer les rôles. Les rôles et leurs utilisateurs : %2.</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>Bons de commande dont cette version ne connaissait pas le statut : %1. Ce sont maintenant des brouillons, qui ne modifient aucun stock : veuillez les vérifier et définir leur statut. Les commandes et leurs anciens statuts : %2.</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>Aucun prix HT ne donne %1 TTC avec une taxe de %2 % : %3 sera facturé.</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>Aucun e-mail n&apos;a été préparé : l&apos;adresse ou l&apos;objet contient un saut de ligne. Veuillez corriger l&apos;adresse e-mail.</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>Aucun programme de messagerie n&apos;a ouvert le courriel. Son brouillon, avec le PDF joint, a été écrit dans %1 : ouvrez-le avec votre programme de messagerie.</translation>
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
        <translation>Ne plus afficher ce message      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>GESTION DES DÉPENSES</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Afficher ou masquer la recherche</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>Date de la dépense   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activer le tri du tableau</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>MONTANT</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Supprimer la dépense</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>Voulez-vous vraiment supprimer %1 dépense(s) sélectionnée(s) ?</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>%1 des %2 dépenses sélectionnées n&apos;ont pas pu être supprimées.</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>RAPPORT DES DÉPENSES</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>Une dépense ne peut pas être négative : saisissez le montant dépensé, 0 ou plus.</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>Une dépense doit être inférieure à %1.</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>Paramètres régionaux</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>Langue de l&apos;interface</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>Séparateur pour l&apos;import et l&apos;export</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>Séparateur des fichiers CSV</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>Mise à l&apos;échelle (taille du texte et des autres éléments de l&apos;interface)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>Thème d&apos;affichage</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Thème sombre</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Thème clair</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>Aucun thème</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>Mode sous-articles</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>Activez cette option si vous voulez vendre et gérer des sous-quantités. Ce mode est utile pour vendre au détail, par exemple 500g d&apos;un paquet de 1000g, ou une bouteille d&apos;un pack de six.</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>Activer le mode sous-articles     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> Qu&apos;est-ce que c&apos;est ? </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>Recherche avec saisie semi-automatique</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>Les résultats commencent par le terme recherché</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>Les résultats contiennent le terme recherché</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 heures</translation>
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
        <translation>Changement de langue</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Le réglage de langue a été modifié.  Pour appliquer les changements, Tillvane va redémarrer. Oui pour redémarrer automatiquement, Non pour redémarrer manuellement plus tard.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Mise à l&apos;échelle</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Le mode de mise à l&apos;échelle a été modifié. Pour appliquer les changements, Tillvane va redémarrer. Oui pour redémarrer automatiquement, Non pour redémarrer manuellement plus tard.</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Le facteur d&apos;échelle a été modifié. Pour appliquer les changements, Tillvane va redémarrer. Oui pour redémarrer automatiquement, Non pour redémarrer manuellement plus tard.</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>Aide sur les sous-articles</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ce mode est utile pour contrôler finement les quantités vendues. Activez-le si vous voulez vendre des sous-quantités.&lt;/p&gt; &lt;p&gt;Par exemple, vous ajoutez un pack de 12 bouteilles de cola comme produit et voulez vendre aussi bien les bouteilles à l&apos;unité que le pack de 12. Si ce mode est  activé, le prix d&apos;une bouteille est calculé automatiquement et le système vous permet de saisir le nombre de bouteilles comme sous-quantité. &lt;/p&gt; &lt;p&gt;Autre exemple : les articles dont le prix se calcule au poids. Vous pouvez saisir le  prix de 1Kg de sucre dans le système. Si ce mode est activé, le prix du sucre au gramme est calculé  automatiquement par le système.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Utilisateur actuel&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Nom de l&apos;entreprise&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ID du magasin&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Symbole monétaire&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Nom de la taxe&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ID du terminal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>Aperçu du stock</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total des fournisseurs&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total des produits&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total des articles en stock&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Valeur d&apos;achat du stock&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total des clients&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total des bons de commande&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>Aperçu des ventes</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Ventes du jour&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Ventes d&apos;hier&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Ventes des 7 derniers jours&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Accès rapide</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>Ajouter des produits</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>Ajouter du stock</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Fournisseurs</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>NON DÉFINI</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NON DISPONIBLE</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>Autorisation du module</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>Vous n&apos;êtes pas autorisé à consulter les rapports. Veuillez contacter l&apos;ADMINISTRATEUR de Tillvane et demander les autorisations de gestion des rapports.</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>Options d&apos;export du stock</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>Veuillez préciser si les prix d&apos;achat et de vente doivent être exportés avec ou sans taxe</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Prix d&apos;achat</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>TTC</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>HT</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prix de vente</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>Veuillez préciser si les prix d&apos;achat et de vente doivent être exportés avec ou sans %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Avec %1</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Sans %1</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>IMPORT ET MISE À JOUR DES PRODUITS ET DU STOCK</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>ÉTAPE 1                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>Générez un modèle CSV (séparé par des virgules) ou un fichier d&apos;exemple avec les boutons suivants.</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>Générer un fichier CSV d&apos;exemple</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>Générer le modèle d&apos;import/mise à jour</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>ÉTAPE 2</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>Ouvrez le modèle généré à l&apos;ÉTAPE 1 dans Excel ou un autre programme de votre choix. Complétez les informations et enregistrez-le en CSV (texte brut sans mise en forme). Ce fichier doit aussi pouvoir s&apos;ouvrir dans le Bloc-notes ou un autre éditeur de texte. Notez que seules deux colonnes sont obligatoires : catégorie et nom du produit. Complétez les autres informations selon vos besoins. Si des produits et stocks existent déjà avec le code article et le code de stock fournis, ils seront mis à jour. Sinon, de nouveaux produits et stocks seront ajoutés.</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>ÉTAPE 3</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>Ouvrez le fichier enregistré à l&apos;ÉTAPE 2 avec le bouton Importer. Toutes les données seront ajoutées ou mises à jour</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>Importer un fichier CSV</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>Ouvrir les paramètres du séparateur CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>Format du fichier d&apos;import</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cet utilitaire importe des données existantes de tableur au format &lt;b&gt;CSV&lt;/b&gt; et met à jour les produits et le stock.&lt;/p&gt;&lt;p&gt;Saisissez les données dans le fichier selon vos besoins et ce dont vous disposez. Seuls deux champs sont obligatoires : &lt;b&gt;catégorie&lt;/b&gt; et &lt;b&gt;nom du produit&lt;/b&gt;. Si aucun code article n&apos;est fourni, un nouveau code sera attribué automatiquement au produit ; de même pour le code de stock : sans code de stock, un nouveau code sera généré et attribué au stock. Si un code est fourni (pour le produit et le stock) et existe déjà dans le système, le produit et le stock existants seront mis à jour.&lt;/p&gt;&lt;p&gt;Pour les prix de vente et d&apos;achat, deux colonnes sont prévues : l&apos;une pour les prix &lt;b&gt;incluant %1&lt;/b&gt; et l&apos;autre pour les prix &lt;b&gt;avec %1&lt;/b&gt;. Inutile de remplir les deux colonnes. Remplissez la colonne des prix avec %1 ou sans %1, selon ce dont vous disposez et vos besoins, et laissez l&apos;autre vide.&lt;/p&gt;&lt;p&gt;Dans la colonne &lt;b&gt;service&lt;/b&gt;, saisissez y ou n ; de même pour la colonne &lt;b&gt;imprimer le nom de l&apos;unité&lt;/b&gt; si vous voulez imprimer le nom de l&apos;unité du produit sur les tickets.&lt;/p&gt;&lt;p&gt;Le système complète les autres informations avec les valeurs par défaut. Vous pouvez aussi générer un fichier CSV d&apos;exemple avec quelques données pour tester l&apos;utilitaire d&apos;import.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>Importer le stock</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Fichiers de données (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être ouvert : %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Import démarré. Veuillez patienter...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un lecteur de codes-barres en caisse lit le &lt;b&gt;code de stock&lt;/b&gt; : saisissez le code-barres imprimé sur la marchandise (son EAN ou UPC) dans la colonne &lt;b&gt;code de stock&lt;/b&gt;. Un code produit scanné en caisse ne trouve aucun article.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Les nombres s&apos;écrivent comme l&apos;export les écrit : avec &lt;b&gt;%1&lt;/b&gt; comme séparateur décimal et sans séparateur de milliers, par exemple &lt;b&gt;%2&lt;/b&gt;. Une ligne contenant un nombre sous une autre forme est refusée et listée dans le journal. Une valeur qui contient le délimiteur, un guillemet ou un saut de ligne est placée entre guillemets doubles, un guillemet qu&apos;elle contient étant doublé.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;CSV signifie &lt;b&gt;valeurs séparées par des virgules&lt;/b&gt; ; en général la virgule(,) sert de séparateur. Dans Tillvane, vous pouvez choisir la virgule(,), le point-virgule (;) ou la (Tabulation) comme  séparateur. Ce réglage se modifie dans la fenêtre des paramètres, section Général. &lt;/p&gt; &lt;p&gt;Selon vos réglages actuels, le séparateur est &lt;b&gt;%1&lt;/b&gt; . Votre fichier d&apos;import doit donc avoir des valeurs séparées par le séparateur &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;Le nombre de colonnes du fichier CSV dépend de l&apos;activation du &lt;b&gt;Mode sous-articles&lt;/b&gt; dans la page Général de la fenêtre des paramètres. Selon votre choix actuel, le fichier CSV  doit comporter &lt;b&gt;%3&lt;/b&gt; colonnes ; un fichier de %4 colonnes, écrit par une caisse ayant l&apos;autre réglage, est lu aussi. Veuillez vérifier que votre fichier d&apos;import respecte ces règles, sinon les lignes qui ne les respectent pas sont refusées et listées dans le journal. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>Gérer le stock</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>GESTION DU STOCK</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Afficher ou masquer la recherche</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Code de stock</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Code article</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Numéro de lot</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>Date de péremption    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activer le tri du tableau</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Afficher l&apos;image</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>Déplacer...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  Générer des codes-barres  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Péremption</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Emplacement de stockage</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Sous-quantité</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>Coût unitaire d&apos;achat</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Prix de vente sans %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prix de vente</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Seuil de réapprovisionnement</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantité de réapprovisionnement</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>SÉLECTIONNEZ UNE LIGNE ET DOUBLE-CLIQUEZ OU APPUYEZ SUR SÉLECTIONNER.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Modifier l&apos;article</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>Aucun article sélectionné. Veuillez sélectionner dans le tableau ci-dessus</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;article</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>Supprimer l&apos;article en stock</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>Voulez-vous vraiment supprimer %1 article(s) en stock sélectionné(s) ?</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>%1 des articles en stock sélectionnés n&apos;ont pas pu être supprimés.</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>INTROUVABLE</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Afficher ou masquer les colonnes</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Afficher ou masquer les colonnes&lt;/b&gt; Un clic droit n&apos;importe où dans le tableau ouvre un menu contextuel. Ce menu permet d&apos;afficher ou de masquer facilement les colonnes pour une meilleure lisibilité&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>RAPPORT DE STOCK</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>RECHERCHER UN STOCK</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 doit être un nombre entier de %2 à %3.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1 doit être un nombre entier supérieur ou égal à %2.</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>Les étiquettes ne tiennent pas en largeur : %1 colonnes de %2 pixels nécessitent %3 pixels, la page fait %4 pixels de large.</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>Les étiquettes ne tiennent pas en hauteur : %1 lignes de %2 pixels nécessitent %3 pixels, la page fait %4 pixels de haut.</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Largeur du code-barres</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Hauteur du code-barres</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Espacement des codes-barres</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Quantité par code</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Lignes par page</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Colonnes par page</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%1 codes de %2 étiquettes chacun font %3 étiquettes ; %4 au maximum peuvent être imprimées à la fois.</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>La hauteur du code-barres doit dépasser %1 pour laisser de la place au symbole sous les lignes du nom et du prix.</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>Afficher et masquer les colonnes...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Veuillez cocher toutes les colonnes à afficher</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Afficher/Masquer les colonnes</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Afficher l&apos;image</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>Serveur MySQL</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>Paramètres de connexion...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Saisissez le nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Mot de passe oublié ?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>Changer la base de données principale de stock...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le bouton de gauche permet de changer la base de données principale de stock actuellement active. La base de stock est la base principale sur laquelle vos identifiants sont vérifiés. En cliquant sur le bouton de gauche, une autre fenêtre s&apos;affichera. Vous pourrez y choisir une autre base de stock Tillvane existante sur votre serveur de bases de données : sur votre PC, sur un autre PC du réseau, voire dans le cloud..&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>Récupération du mot de passe</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>Saisissez votre nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>Cet utilisateur n&apos;existe pas dans le système.</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>Veuillez contacter l&apos;utilisateur ADMINISTRATOR de Tillvane pour réinitialiser votre mot de passe. Seul l&apos;utilisateur ADMINISTRATOR a le droit de modifier ou de réinitialiser le mot de passe des utilisateurs.</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>Vous devrez répondre aux questions de sécurité définies lors de la création de l&apos;utilisateur. Après vérification, vous serez connecté au système.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>Veuillez saisir un nom d&apos;utilisateur et un mot de passe valides</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>Échec de la connexion. Veuillez réessayer</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>Les utilisateurs ne peuvent pas être lus dans la base de données d&apos;inventaire. Veuillez vérifier le serveur de base de données</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>Définir le mot de passe administrateur...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>Définir le mot de passe administrateur</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>L&apos;identifiant de l&apos;utilisateur ADMINISTRATOR, et deux fois le nouveau mot de passe.</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Identifiant de connexion</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Répéter le mot de passe</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>Définir le mot de passe d&apos;un utilisateur ADMINISTRATOR nécessite un identifiant du serveur de bases de données autorisé à écrire dans la base d&apos;inventaire.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>Aucune donnée fournie. Veuillez saisir des données valides.</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>Le mot de passe ne correspond pas à « Répéter le mot de passe ». Veuillez vérifier la valeur.</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>Le nouveau mot de passe est défini. Veuillez vous connecter avec.</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>La base d&apos;inventaire n&apos;a aucun utilisateur ADMINISTRATOR de cet identifiant. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>Cet identifiant du serveur de bases de données ne peut pas écrire dans la base d&apos;inventaire. Rien n&apos;a été modifié.</translation>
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
        <translation>&amp;Utilisateur</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>&amp;Produits</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>Ac&amp;hats</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>&amp;Ventes</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Stock</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>&amp;Dépenses</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Rapports</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>Barre d&apos;outils principale</translation>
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
        <translation>Outils</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Achats</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Dépenses</translation>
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
        <translation>Panneau de navigation</translation>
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
        <translation>Point de vente</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Gestion des produits</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>Gestion du stock</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>Gestion des achats</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>Gestion des ventes</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>Gestion des dépenses</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>Base de stock

ÉTAT : ARRÊTÉE</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>Base des ventes

ÉTAT : ARRÊTÉE</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>&amp;Connexion...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>&amp;Déconnexion</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Accueil</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>Gérer les &amp;utilisateurs...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>Gérer les &amp;rôles...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>&amp;Lancer la caisse...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>Lancer la caisse</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>&amp;Gérer les produits</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>&amp;Ajouter un nouveau produit...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>&amp;Gérer les achats</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>&amp;Ajouter un nouveau bon de commande</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>Gérer les ventes</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>&amp;Gérer le stock</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>&amp;Ajouter un nouveau lot...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>&amp;Importer le stock...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>&amp;Exporter le stock...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>Gérer les &amp;dépenses...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>&amp;Ajouter une dépense</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>Gestion des &amp;rapports</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Générateur de codes-barres</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>Gérer les &amp;catégories...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>Gérer les &amp;fournisseurs...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>Gérer les clien&amp;ts...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>&amp;Bases de données...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>Serveur &amp;MySQL...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>Paramètres de paiement &amp;rapide...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>&amp;Masquer le navigateur</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>&amp;Afficher le navigateur</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>Thème &amp;clair</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>Thème &amp;sombre</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>&amp;Aucun thème</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>&amp;Assistance...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>Manuel d&apos;&amp;utilisation...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>&amp;Tutoriels...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>À propos de &amp;Tillvane...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>Initialisation des paramètres...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Connexion/Déconnexion</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>Aucune base de stock active. Veuillez créer une nouvelle base de données ou sélectionner une base existante via l&apos;option « Bases de données »</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;La connexion est désactivée pour le moment car aucun utilisateur &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; n&apos;existe. Veuillez ajouter un utilisateur &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; dans la fenêtre &lt;b&gt;Utilisateurs&lt;/b&gt; pour activer cette fonction.</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>Base de stock

ÉTAT : ACTIVE</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>Base des ventes

ÉTAT : ACTIVE</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>Changer de &amp;base de données...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>Choisir une autre base d&apos;inventaire avec l&apos;identifiant du serveur de bases de données</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>Les paramètres de cet ordinateur repartent de zéro, mais le serveur de bases de données contient les bases d&apos;un magasin. Les paramètres du premier démarrage nécessitent un identifiant du serveur de bases de données ; sans lui, veuillez vous connecter comme utilisateur du magasin.</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>Premier démarrage</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>Bienvenue dans Tillvane Network. Ceci est son premier démarrage sur cet ordinateur.

Les paramètres s&apos;ouvrent maintenant à la page du serveur de bases de données : saisissez l&apos;adresse et l&apos;identifiant du serveur (Connexion au serveur...), puis créez ou choisissez les bases d&apos;inventaire et de ventes (Gérer les bases de données...). Les autres paramètres peuvent attendre.

Ensuite, le programme demande son premier utilisateur ADMINISTRATOR, qui se connecte alors.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>Aucune base d&apos;inventaire n&apos;est choisie sur cet ordinateur, et le serveur de bases de données %1, port %2 est injoignable. Veuillez vérifier qu&apos;il fonctionne, ou corriger les paramètres de connexion.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>Aucune base d&apos;inventaire n&apos;est choisie sur cet ordinateur, et le serveur de bases de données contient les bases d&apos;un magasin. Veuillez choisir la base d&apos;inventaire avec l&apos;identifiant du serveur de bases de données.</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>Cette base d&apos;inventaire vient de recevoir son premier utilisateur ADMINISTRATOR : le programme s&apos;ouvre après que cet ADMINISTRATOR s&apos;est connecté une fois.</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>La base d&apos;inventaire %1 n&apos;a aucun utilisateur ADMINISTRATOR, mais elle contient les données d&apos;un magasin ou le serveur de bases de données contient d&apos;autres bases d&apos;inventaire. Créer son premier utilisateur ADMINISTRATOR nécessite un identifiant du serveur de bases de données qui peut y écrire ; &quot;Changer de base de données...&quot; dans le menu Utilisateur en choisit une autre.</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>Gérer les catégories</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>Enregistrer en &amp;PDF</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>Catégories de produits</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>Catégories de dépenses</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>CATÉGORIES DE PRODUITS</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>CATÉGORIES DE DÉPENSES</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>La catégorie n&apos;a pas pu être ajoutée.</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>La catégorie n&apos;a pas pu être renommée.</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>La catégorie n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>La catégorie ne peut pas être supprimée car des enregistrements existent pour cette catégorie dans le système</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>La catégorie existe déjà dans le système</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 est trop long : %2 caractères au maximum.</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>Gérer les clients</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Filtrer par nom, adresse, e-mail ou contact</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Filtrer les résultats</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activer le tri du tableau</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Le nom</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>L&apos;adresse</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>L&apos;e-mail</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>Le numéro de contact</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>%n ligne n&apos;a pas pu être importée.</numerusform>
            <numerusform>%n lignes n&apos;ont pas pu être importées.</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>DOUBLE-CLIQUEZ SUR UNE LIGNE OU UTILISEZ LE BOUTON SÉLECTIONNER</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Numéro de contact</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>Le client n&apos;a pas pu être ajouté.</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>Le client n&apos;a pas pu être mis à jour.</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>Le client n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>RAPPORT DES CLIENTS</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Import des clients</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;À l&apos;étape suivante, vous devrez fournir le fichier CSV contenant les données clients. Ce fichier doit avoir exactement le même format que celui produit par la fonction d&apos;export des données clients. Vous pouvez l&apos;utiliser pour mettre à jour les clients existants ou en ajouter de nouveaux.&lt;p&gt; &lt;p&gt;&lt;b&gt;Modèle d&apos;import :&lt;/b&gt; Vous obtenez un modèle d&apos;import en exportant d&apos;abord les données clients dans un fichier CSV. Le même format sert à l&apos;import des données clients.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Fichiers de données (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Import démarré. Veuillez patienter...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>Traitement de l&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Ligne non valide à l&apos;index %1</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Import/Mise à jour</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>Lignes après l&apos;en-tête : %1.</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>Créer les bases de données</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>Base de stock active</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>Aucune base de stock sélectionnée</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>Sélectionner une base de stock existante</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>Créer une nouvelle base de stock</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>Base de données de stock </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>Base des ventes active</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>Aucune base des ventes sélectionnée</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>Sélectionner une base des ventes existante</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>Créer une nouvelle base des ventes</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    Base de données des ventes     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>Serveur MySql...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>Un nom de base de données ne peut contenir que les lettres A à Z et a à z, les chiffres 0 à 9 et le trait de soulignement, et 64 caractères au maximum.</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>Changer de base de données</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>Aucune base des ventes active</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>Aucune base de stock active</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dans cette fenêtre, vous pouvez créer de nouvelles bases de données de &lt;b&gt;stock&lt;/b&gt; et de &lt;b&gt;ventes&lt;/b&gt;, ou choisir des bases existantes dans les listes.&lt;/p&gt;&lt;p&gt;Plusieurs ordinateurs et tablettes exécutant Tillvane Network peuvent partager un même serveur MySQL et travailler sur les mêmes bases de données.&lt;/p&gt;&lt;p&gt;Le serveur MySQL est gratuit. Il peut tourner sur cet ordinateur, sur un ordinateur dédié de votre réseau ou dans le cloud.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>Base de données de stock</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Il semble que ce ne soit pas une base de stock valide pour cette version. Sélectionnez une base dans la liste et vérifiez que le serveur MySql est en marche.</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>Base de données des ventes</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Il semble que ce ne soit pas une base des ventes valide pour cette version. Sélectionnez une base dans la liste et vérifiez que le serveur MySql est en marche.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>Impossible de se connecter au serveur MySql.</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Nom de la base de données</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>Nom de la base de stock</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>Nouvelle base de stock ouverte</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>Nouvelle base des ventes ouverte</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>L&apos;identifiant du serveur de base de données saisi pour ce choix ne peut pas écrire dans la base de stock %1 (ses produits, son stock et ses utilisateurs). Elle n&apos;a pas été choisie.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>Le serveur de base de données fonctionne, mais il a refusé l&apos;identifiant de cet ordinateur : %1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>Gérer les rôles</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>Définir les autorisations...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>POINT DE VENTE</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>GESTION DES PRODUITS</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>GESTION DU STOCK</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>GESTION DES VENTES</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>GESTION DES ACHATS</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>GESTION DES DÉPENSES</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>GESTION DES RÔLES</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>GESTION DES CATÉGORIES</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>GESTION DES RAPPORTS</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>GESTION DES CLIENTS</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>GESTION DES FOURNISSEURS</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>GESTION DES UTILISATEURS</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>GESTION DES BASES DE DONNÉES</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>PARAMÈTRES</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>GÉNÉRATEUR DE CODES-BARRES</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>SAUVEGARDE</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>APERÇU DES VENTES &amp; DU STOCK</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Rôles</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>Le rôle existe déjà dans le système</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>Aucun rôle sélectionné. Veuillez d&apos;abord sélectionner un rôle.</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>Ce rôle ne peut pas être ajouté au système.</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>Mettre à jour le rôle</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>C&apos;est un rôle système, il ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>Ce rôle ne peut pas être mis à jour.</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>Supprimer le rôle</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>C&apos;est un rôle système, il ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>Le rôle ne peut pas être supprimé car des utilisateurs ont ce rôle dans le système</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>Ce rôle ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>Définir les autorisations</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>C&apos;est un rôle système, il a accès à tous les modules.</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>Veuillez cocher tous les modules autorisés pour ce rôle</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>Autorisations des modules</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>Les autorisations de ce rôle ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>Nom du rôle</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>Gérer les utilisateurs</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Identifiant de connexion</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Répéter le mot de passe</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>Modifier les questions de récupération du mot de passe...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>Gestion des rôles et des autorisations...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>Le mot de passe ne correspond pas à « Répéter le mot de passe ». Veuillez vérifier la valeur.</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>Veuillez noter votre mot de passe. Lors de la prochaine CONNEXION, vous devrez saisir ce mot de passe. Veuillez aussi définir les questions et réponses de récupération du mot de passe pour cet utilisateur.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>Aucune donnée fournie. Veuillez saisir des données valides.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>Cet utilisateur existe déjà dans le système. Veuillez choisir un autre nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>Cet utilisateur ne peut pas être ajouté au système</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Rôle de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vous pouvez modifier les autorisations attribuées à ce rôle avec le bouton &lt;b&gt;&apos;Gestion des rôles &amp; autorisations&apos;&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;Cet utilisateur n&apos;aura accès qu&apos;aux modules autorisés pour son rôle. Les utilisateurs ayant le rôle &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt;, ou tout autre utilisateur disposant de l&apos;autorisation Gestion des rôles, peuvent modifier les autorisations. &lt;/p&gt;&lt;p&gt;Veuillez aussi définir les questions et réponses de récupération du mot de passe pour l&apos;utilisateur ADMINISTRATOR. Si vous oubliez le mot de passe de l&apos;utilisateur ADMINISTRATOR, vous pourrez le réinitialiser. Pour tous les autres utilisateurs, l&apos;utilisateur ADMINISTRATOR peut réinitialiser leur mot de passe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Mettre à jour l&apos;utilisateur</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;Veuillez d&apos;abord sélectionner un utilisateur dans le tableau, puis mettre à jour ses données.&lt;/p&gt;&lt;p&gt;Si vous ne voulez pas changer le mot de passe de l&apos;utilisateur sélectionné, laissez le champ vide. Pour changer le mot de passe d&apos;un utilisateur existant, saisissez le nouveau mot de passe.&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>Aucune donnée fournie. Veuillez saisir des données valides. Si vous ne voulez pas changer le mot de passe, laissez le champ vide.</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>Cet utilisateur existe déjà dans le système. Veuillez en choisir un autre.</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>Cet utilisateur ne peut pas être mis à jour</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Supprimer l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>Voulez-vous vraiment supprimer cet utilisateur du système ?</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>Utilisateur supprimé du système.</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>Cet utilisateur ne peut pas être supprimé du système.</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>Questions de récupération</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>Veuillez d&apos;abord sélectionner l&apos;utilisateur dans le tableau ci-dessus. L&apos;  utilisateur doit être de type ADMINISTRATOR. Les questions de récupération ne peuvent être définies que pour un utilisateur de type ADMINISTRATOR, tandis que l&apos;utilisateur ADMINISTRATOR peut définir le mot de passe de tous les autres utilisateurs.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Connectez-vous maintenant comme cet utilisateur ADMINISTRATOR.&lt;/p&gt;&lt;p&gt;Ensuite, veuillez définir les questions et réponses de récupération du mot de passe de cet utilisateur dans &lt;b&gt;Utilisateurs&lt;/b&gt; : sélectionnez l&apos;utilisateur et appuyez sur &lt;b&gt;&apos;Modifier les questions de récupération du mot de passe...&apos;&lt;/b&gt;. Si vous oubliez le mot de passe de l&apos;utilisateur ADMINISTRATOR, vous pourrez ainsi le réinitialiser. Pour tous les autres utilisateurs, l&apos;utilisateur ADMINISTRATOR peut réinitialiser leur mot de passe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>C&apos;est le dernier utilisateur ADMINISTRATOR : il garde le rôle ADMINISTRATOR, sinon plus personne ne pourrait gérer les utilisateurs. Veuillez d&apos;abord donner le rôle ADMINISTRATOR à un autre utilisateur.</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>C&apos;est le dernier utilisateur ADMINISTRATOR, et il n&apos;est pas supprimé : plus personne ne pourrait gérer les utilisateurs. Veuillez d&apos;abord donner le rôle ADMINISTRATOR à un autre utilisateur.</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>Gérer les fournisseurs</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Filtrer par nom, adresse, e-mail ou contact</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Filtrer les résultats</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activer le tri du tableau</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID fournisseur</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Numéro de contact</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 est trop long : %2 caractères au maximum.</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>Impossible d&apos;ajouter ce fournisseur.</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>Mise à jour impossible : c&apos;est le fournisseur système par défaut quand aucun n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>Impossible de mettre à jour ce fournisseur.</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>Suppression impossible : c&apos;est le fournisseur système par défaut quand aucun n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>Impossible de supprimer ce fournisseur car des articles en stock proviennent de lui.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>Impossible de supprimer ce fournisseur car des bons de commande existent pour lui.</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>Impossible de supprimer ce fournisseur.</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>RAPPORT DES FOURNISSEURS</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Import des fournisseurs</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;À l&apos;étape suivante, vous devrez fournir le fichier CSV contenant les données fournisseurs. Ce fichier doit avoir exactement le même format que celui produit par la fonction d&apos;export des données fournisseurs. Vous pouvez l&apos;utiliser pour mettre à jour les fournisseurs existants ou en ajouter de nouveaux.&lt;p&gt; &lt;p&gt;&lt;b&gt;Modèle d&apos;import :&lt;/b&gt; Vous obtenez un modèle d&apos;import en exportant d&apos;abord les données fournisseurs dans un fichier CSV. Le même format sert à l&apos;import des données fournisseurs.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Fichiers de données (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Import démarré. Veuillez patienter...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>Traitement de l&apos;enregistrement %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Ligne non valide à l&apos;index %1</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>Import/mise à jour terminé.</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>%1 lignes sur %2 n&apos;ont pas pu être importées (lignes %3).</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Import/Mise à jour</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Guide rapide de Tillvane</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Mode retour</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Connexion/Déconnexion</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Images des produits</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Sélection du client</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Détails de la vente</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Point de vente</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Gestion des produits</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Bon de commande</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Ajouter un produit</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Imprimer le nom de l&apos;unité</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de données</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>Modifier le stock</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Export des données</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>Paramètres du serveur</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Générateur de codes-barres</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Dépense du bon de commande</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l&apos;article</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Rapport des ventes</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Rôle de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Export du stock</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Dossier des images produits</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Mettre à jour l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Import des clients</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Import des fournisseurs</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Réceptionner le stock</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Paiement en attente</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Afficher ou masquer les colonnes</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Sens d&apos;impression</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Disposition des boutons</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Impression secondaire en PDF</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>Autorisation du module</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>Vous n&apos;êtes pas autorisé à utiliser cette fonction. Veuillez contacter l&apos;ADMINISTRATEUR de Tillvane et demander les autorisations souhaitées.</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>Voir les raccourcis clavier &amp;&amp; le guide</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>Afficher le pavé numérique à l&apos;écran</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>Afficher la calculatrice</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>Afficher la fenêtre des paramètres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>Déplacer du stock</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>Code du stock source</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>Quantité source</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>Quantité à déplacer</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>Déplacer vers un stock existant</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>Code du stock de destination</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>Sélectionner le stock de destination</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>Nouveau code de stock</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>Générer automatiquement</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>Emplacement de destination</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>Erreur : les stocks source et de destination sont identiques.</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>Erreur : le stock de destination n&apos;est pas du même produit que le stock source.</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>Erreur : veuillez saisir une quantité supérieure à 0.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>Erreur : veuillez saisir une quantité valide.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>Erreur : veuillez saisir une quantité valide, inférieure ou égale au stock source.</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>%1 articles en stock déplacés vers le stock de destination.</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>%1 articles en stock déplacés vers le stock de destination.</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>Erreur : la valeur de destination est vide. Veuillez saisir une valeur valide ou la générer automatiquement.</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>Erreur : cette valeur de destination est déjà attribuée à un autre stock. Veuillez en choisir une autre ou la générer automatiquement.</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>Erreur : le stock source n&apos;existe plus.</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>Erreur : le stock n&apos;a pas pu être déplacé. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>Saisissez ou sélectionnez un code de stock</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>Erreur : veuillez sélectionner ou saisir le stock de destination.</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>Erreur : aucun stock du produit source n&apos;a le code %1. Veuillez sélectionner ou saisir un autre stock de destination.</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>Erreur : un code de stock peut contenir au plus %1 caractères, un emplacement de stockage %2.</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>Connexion au serveur MySql</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>Connexion au serveur...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>Bases de données MySql</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>Gérer les bases de données...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>Pavé numérique</translation>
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
        <translation>Retour arrière</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>can not be below 0</source>
        <translation>ne peut pas être inférieure à 0</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>doit être inférieure à %1</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>doit être comprise entre 0 et 100 %</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>doit être supérieure ou égale à 0 et inférieure à 100 %</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>doit être comprise entre 0 et %1</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>La valeur %2 du champ %1 %3.</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>Aucun index n&apos;ordonne cette colonne : si l&apos;on trie selon elle, chaque page d&apos;une longue liste lit toutes les lignes, ce qui peut prendre plusieurs secondes.</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>Montant payé non valide. Exemple : 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>ESPÈCES</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>CARTE DE CRÉDIT</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>CARTE DE DÉBIT</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>CHÈQUE</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>VIREMENT BANCAIRE</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>AUTRE</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>la mise en attente de la vente %1 sous &quot;%2&quot;</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>la reprise de la vente en attente %1</translation>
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
        <translation>Erreur lors de l&apos;ouverture du port série. Veuillez vérifier tous les paramètres et réessayer.</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>Activer ou désactiver l&apos;afficheur client</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>Cochez cette case pour activer l&apos;afficheur client à la caisse</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>Paramètres du port de l&apos;afficheur client</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>Nom du port</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Bits par seconde</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bits de données</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parité</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bits d&apos;arrêt</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>Contrôle de flux</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Afficheur client</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>Jeu de commandes</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>Nombre de lignes de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>Nombre de caractères par ligne</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>Message d&apos;accueil</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>Message de 45 caractères.</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>Afficher le message d&apos;accueil</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>Tester l&apos;afficheur client</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>En appuyant sur Afficher le texte, le système tentera de se connecter à l&apos;afficheur client avec les paramètres de port ci-dessus. Le texte des lignes suivantes sera envoyé à l&apos;afficheur.</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Première ligne</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Payé :         60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>Saisissez ici un exemple de montant payé</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Deuxième ligne</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Dû :           39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>Saisissez ici un exemple de montant dû</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>Afficher le texte</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>Effacer l&apos;afficheur</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>Le jeu de commandes de l&apos;afficheur client est inconnu. Veuillez choisir un jeu de commandes.</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>Vente d&apos;articles en rupture de stock</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>Autoriser la vente même si l&apos;article est en rupture de stock</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>Afficher un avertissement lors de la vente d&apos;un article en rupture de stock</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Bons de commande</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>Générer automatiquement des bons de commande pour les articles atteignant le seuil de réapprovisionnement</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>Sélection des produits</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>Activer la sélection des produits en tapant leur nom</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>Activer la saisie par lecteur de codes-barres (si un lecteur est branché)</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>Réinitialiser quantité et remise</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>Rétablir les valeurs par défaut après chaque transaction</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>Afficher ou masquer les boutons produits avec  images</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>Afficher les boutons produits avec images sur l&apos;écran de caisse</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>Taille des boutons produits avec images</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>Nombre de lignes &amp; de colonnes</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>Si vous modifiez le nombre de lignes et de colonnes, ajustez aussi la taille des boutons de caisse.</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>Taille du bouton produit avec image</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>Ce réglage modifie la taille des boutons sur l&apos;écran de caisse</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>Mode de vente par défaut</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>Mode ticket de caisse</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>Mode facture de vente</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>Titre du ticket</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>Titre de la facture</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Paiement rapide</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>Configurer les raccourcis de paiement rapide...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>Lecteur de codes-barres</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>Préfixe du lecteur : Ctrl-B, valeur hexadécimale ou décimale 02, aussi appelée caractère STX.
Suffixe du lecteur : retour chariot, Entrée ou saut de ligne à la fin du code. Consultez le manuel du lecteur pour programmer cette fonction.</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>Plus d&apos;aide...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Tiroir-caisse</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>Le tiroir-caisse peut être relié à l&apos;imprimante de tickets et configuré via son pilote. Veuillez consulter le manuel de l&apos;imprimante de tickets et les réglages du pilote. </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>Message promotionnel</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>Pour un message sur plusieurs lignes, veuillez le répartir sur plusieurs lignes .</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>FACTURE DE VENTE</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>TICKET DE CAISSE</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>Aide sur le lecteur de codes-barres</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>Pour utiliser un lecteur de codes-barres, configurez le préfixe et le suffixe suivants sur le lecteur. L&apos;écran de caisse capte tous les codes envoyés par le lecteur. Vous pouvez toujours placer le curseur dans le champ du lecteur avec Ctrl+B.&lt;br&gt;&lt;b&gt;Préfixe du lecteur&lt;/b&gt; : Ctrl-B, valeur hexadécimale ou décimale 02, aussi appelée caractère STX. Il est nécessaire pour placer le curseur dans le champ du lecteur.&lt;br&gt;&lt;b&gt;Suffixe du lecteur&lt;/b&gt; : ajoutez un retour chariot, la touche Entrée ou un saut de ligne à la fin du code. Les caractères de fin de ligne (CRLF) sont codés 0x0D (13 décimal) et 0x0A (10 décimal).Après cette configuration, vous pouvez tester le lecteur dans n&apos;importe quel éditeur. Consultez le manuel de votre lecteur pour programmer cette fonction. Chaque code lu doit apparaître sur une ligne distincte. Le raccourci Ctrl-B (touches B et Ctrl en même temps) place le curseur dans le champ du lecteur s&apos;il n&apos;y est pas déjà. Le préfixe du lecteur fait de même.</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>Aide sur le paiement rapide</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;Les raccourcis de paiement rapide&lt;/b&gt; sont des combinaisons de touches qui saisissent rapidement le montant payé sans le taper. Vous pouvez associer des montants différents aux neuf raccourcis disponibles. En appuyant sur l&apos;une de ces combinaisons, le montant correspondant est saisi dans la case Payé de l&apos;écran de caisse et la transaction est enregistrée. Plus besoin de taper le montant : un gain de temps précieux les jours d&apos;affluence. Configurez ces raccourcis avec le bouton de gauche. &lt;br&gt; &lt;br&gt;&lt;b&gt;Exemple&lt;/b&gt;&lt;br&gt;Supposons que la combinaison Ctrl+1 (touche 1 avec la touche Ctrl enfoncée) soit associée au montant 10. À la caisse, après avoir ajouté les articles, la dernière étape consiste à saisir le montant payé et à enregistrer la transaction, ce qui demande de taper et d&apos;appuyer sur des boutons. Si vous appuyez sur Ctrl+1, 10 est saisi dans la case Payé et la transaction est enregistrée automatiquement. Si le mode facture est activé, le statut de la facture (NON PAYÉ, PARTIELLEMENT PAYÉ ou PAYÉ) est mis à jour en conséquence. </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>Imprimantes par défaut de la caisse et des rapports</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>Imprimante des rapports</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>Imprimante principale de caisse        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>Imprimante secondaire de caisse</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>Imprimer automatiquement sur l&apos;imprimante secondaire lors de l&apos;impression sur l&apos;imprimante de caisse principale</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>Imprimante secondaire de caisse</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>Impression à la caisse</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>Choisissez l&apos;imprimante adaptée au format sélectionné ci-dessus. Par exemple, si le format ticket est choisi, l&apos;imprimante de caisse doit être une imprimante de tickets. </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>Grand ticket (p. ex. A4)</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>Petit ticket ou format ticket </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>Dossier des images produits</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>Placez toutes les images de vos produits dans un dossier et sélectionnez-le avec le bouton &apos;Sélectionner&apos;. Pour utiliser Tillvane sur d&apos;autres ordinateurs ou appareils, copiez-y ce dossier et définissez le chemin vers celui-ci.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>Définir le chemin du dossier des images produits</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Images des produits</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>Placez toutes les images de vos produits dans ce dossier. Copiez ce dossier sur chaque ordinateur ou appareil exécutant Tillvane Network et faites pointer ce champ vers ce dossier sur chacun d&apos;eux.</translation>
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
        <translation>GESTION DES PRODUITS</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Afficher ou masquer la recherche</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Code article</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>Articles du produit</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activer le tri du tableau</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>Stock / Inventaire</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Afficher l&apos;image</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>DOUBLE-CLIQUEZ SUR UNE LIGNE DU TABLEAU POUR SÉLECTIONNER LE PRODUIT</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>Articles par unité</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nom de l&apos;unité</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nom de la sous-unité</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Imprimer l&apos;unité</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Taux de %1</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Code de stock</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Numéro de lot</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Date de péremption</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Emplacement de stockage</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Coût d&apos;achat</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Prix de vente sans %1</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Sous-quantité</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>Bouton de caisse</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Seuil de réapprovisionnement</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantité de réapprovisionnement</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;IMPORTANT :&lt;/b&gt; Le chemin du dossier d&apos;images n&apos;est pas défini. Veuillez ouvrir les paramètres, définir le chemin du dossier d&apos;images et y placer toutes les images de vos produits.&lt;br&gt;&lt;b&gt;ASTUCE :&lt;/b&gt; Double-cliquez sur une ligne pour ouvrir ou modifier les données du produit.&lt;/b&gt;&lt;br&gt; L&apos;utilitaire d&apos;import permet d&apos;importer de nouveaux produits ou de mettre à jour les produits existants. Mettez à jour les informations dans le fichier CSV et cliquez sur Importer. Tous les produits et le stock seront mis à jour  avec les nouvelles informations. Vous pouvez ouvrir et modifier ce fichier CSV dans Excel ou un autre programme de votre choix.</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;ASTUCE :&lt;/b&gt; Double-cliquez sur une ligne pour ouvrir ou modifier les données du produit.&lt;/b&gt;&lt;br&gt; L&apos;utilitaire d&apos;import permet d&apos;importer de nouveaux produits ou de mettre à jour les produits existants. Mettez à jour les informations dans le fichier CSV et cliquez sur Importer. Tous les produits et le stock seront mis à jour  avec les nouvelles informations. Vous pouvez ouvrir et modifier ce fichier CSV dans Excel ou un autre programme de votre choix.&lt;br&gt;&lt;b&gt;MODIFICATION DU STOCK&lt;/b&gt; Après avoir sélectionné le produit dans l&apos;onglet Produits, le stock correspondant apparaît dans le second onglet. Les boutons Ajouter, Modifier et Supprimer agissent selon l&apos;onglet sélectionné.&lt;br&gt;&lt;b&gt;AFFICHER OU MASQUER LES COLONNES&lt;/b&gt; Un clic droit n&apos;importe où dans le tableau ouvre un menu contextuel qui permet d&apos;afficher ou de masquer facilement les colonnes pour une meilleure lisibilité&lt;br&gt;&lt;b&gt;TOUCHE ENTRÉE&lt;/b&gt; Appuyer sur Entrée dans un champ de recherche équivaut à cliquer sur Rechercher.</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Gestion des produits</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Image introuvable dans le dossier d&apos;images : </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>SÉLECTIONNEZ LE PRODUIT DANS L&apos;ONGLET PRODUITS, PUIS CLIQUEZ SUR L&apos;ONGLET STOCK POUR MODIFIER LE STOCK.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>SÉLECTIONNEZ UN PRODUIT DANS L&apos;ONGLET PRODUITS, PUIS CLIQUEZ SUR L&apos;ONGLET STOCK POUR MODIFIER LE STOCK.</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>SÉLECTIONNEZ LE STOCK À MODIFIER DANS L&apos;ONGLET STOCK</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>VEUILLEZ SÉLECTIONNER LES PRODUITS À SUPPRIMER</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>Supprimer le produit</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>Voulez-vous vraiment supprimer [%1] produits sélectionnés ?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>Impossible de supprimer le produit avec le code [%1] car du stock existe pour ce produit. Supprimez d&apos;abord le stock dans l&apos;onglet Stock, puis le produit.</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>Impossible de supprimer le produit avec le code [%1] car un bon de commande existe pour ce produit. Supprimez d&apos;abord le bon de commande de ce produit, puis le produit.</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>Impossible de supprimer ce produit en raison d&apos;une erreur système.</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>VEUILLEZ SÉLECTIONNER LE STOCK À SUPPRIMER</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>Supprimer le stock</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>Voulez-vous vraiment supprimer [%1] stocks sélectionnés ?</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>%1 des stocks sélectionnés n&apos;ont pas pu être supprimés.</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>RAPPORT DES PRODUITS</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>Veuillez patienter...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>DATE DE PÉREMPTION</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>Gérer les achats</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>GESTION DES ACHATS</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Afficher ou masquer la recherche</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Nom du fournisseur</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Statut du BC</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Statut du paiement</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>Date de livraison   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>Date d&apos;envoi   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Bons de commande</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activer le tri du tableau</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Date d&apos;envoi</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Date de livraison</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUN</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Montant payé</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>Supprimer les bons de commande</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>Voulez-vous vraiment supprimer %1 bon(s) de commande sélectionné(s) ?</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>Ces bons de commande n&apos;ont pas pu être supprimés et restent inchangés : %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>RAPPORT DES BONS DE COMMANDE</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>Génération du fichier PDF...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>Lancement du client de messagerie...</translation>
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
        <translation>Langue</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> fichier de langue introuvable. Veuillez contacter l&apos;assistance et installer les paramètres de langue souhaités.</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>Tillvane Network est déjà en cours d&apos;exécution pour cet utilisateur. Une seule copie fonctionne à la fois : veuillez passer à sa fenêtre.</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être créé : %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>L&apos;inventaire n&apos;a pas pu être lu, aucun fichier n&apos;a donc été écrit : %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>Le fichier %1 n&apos;a pas pu être écrit entièrement : %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Données exportées avec succès dans le fichier %1</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Exportation de l&apos;inventaire</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>L&apos;inventaire complet et les données des produits seront exportés dans un fichier texte d&apos;extension CSV. Les données seront séparées par une virgule, un point-virgule ou une tabulation, selon le choix fait dans la boîte de dialogue des paramètres. Après l&apos;exportation, vous pouvez ouvrir ce fichier dans Excel ou un autre programme de votre choix pour le consulter, l&apos;imprimer ou l&apos;utiliser autrement. Après avoir modifié le fichier, vous pouvez mettre l&apos;inventaire à jour avec ce fichier grâce à l&apos;outil d&apos;importation.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Modèle d&apos;importation</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>Modèle d&apos;importation créé avec succès et enregistré dans le fichier %1</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>Fichier d&apos;importation d&apos;exemple</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>Fichier d&apos;importation d&apos;exemple créé avec succès et enregistré dans le fichier %1</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>Écraser le fichier</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>Le fichier existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Importation/Mise à jour</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>Importation/mise à jour terminée, %1 enregistrements traités.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>%1 enregistrements traités. Des erreurs se sont produites pendant le traitement. Le journal d&apos;importation %2 n&apos;a pas pu être écrit, les lignes en erreur ne sont donc pas listées.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>%1 enregistrements traités. Des erreurs se sont produites pendant le traitement. Elles ont été consignées dans un fichier journal ; veuillez consulter le journal d&apos;importation %2.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous ouvrir le fichier journal maintenant ?</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>Le fichier n&apos;a pas pu être lu jusqu&apos;au bout : %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Paiement rapide</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>Paramètres de paiement rapide de la caisse</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>Combinaison de touches</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>Montant payé en Rs</translation>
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
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>Montant payé en </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>Montant non valide.</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>Raccourcis enregistrés.</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>Logo du petit ticket</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>Imprimer le  logo sur le petit ticket         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>Taille du logo sur le petit ticket</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>Mise en page de l&apos;imprimante de petits tickets</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Sens d&apos;impression</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>Largeur du papier [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>Hauteur du papier [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>Marge gauche [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>Marge droite [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>Marge supérieure [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>Marge inférieure [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Tiroir-caisse</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>Le tiroir-caisse peut être relié à l&apos;imprimante de tickets et configuré via son pilote. Veuillez consulter le manuel de l&apos;imprimante de tickets et les réglages du pilote. </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>Sens tête en bas</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>Sens tête en haut</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>Impression PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Le fichier [%1] est déjà ouvert ou verrouillé. Veuillez fermer ce fichier PDF et imprimer à nouveau.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Veuillez modifier les paramètres de l&apos;imprimante des rapports dans la fenêtre des paramètres. Actuellement, l&apos;impression se fait dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Veuillez modifier les paramètres de l&apos;imprimante de caisse dans la fenêtre des paramètres. Actuellement, l&apos;impression se fait dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Impression secondaire en PDF</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Veuillez modifier les paramètres de l&apos;imprimante de caisse secondaire dans la fenêtre des paramètres. Actuellement, l&apos;impression se fait dans un fichier PDF.</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>&amp;Fermer...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>La date de début %1 est postérieure à la date de fin %2. Veuillez choisir à nouveau les dates.</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>Rapport financier</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>Rapport des dépenses</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Rapport des quantités et valeurs de stock</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>RAPPORT FINANCIER (AUJOURD&apos;HUI)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>RAPPORT FINANCIER (HIER)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>RAPPORT FINANCIER (7 DERNIERS JOURS)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>RAPPORT FINANCIER (30 DERNIERS JOURS)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>RAPPORT FINANCIER</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>RAPPORT DES DÉPENSES (AUJOURD&apos;HUI)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>RAPPORT DES DÉPENSES (HIER)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>RAPPORT DES DÉPENSES (7 DERNIERS JOURS)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>RAPPORT DES DÉPENSES (30 DERNIERS JOURS)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>RAPPORT DES DÉPENSES</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>Paramètre du rapport</translation>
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
        <translation>Date de début</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>Date de fin  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>Impression PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Le fichier [%1] est déjà ouvert ou verrouillé. Veuillez fermer ce fichier PDF et imprimer à nouveau.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Veuillez modifier les paramètres de l&apos;imprimante des rapports dans la fenêtre des paramètres. Actuellement, l&apos;impression se fait dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>Traitement de la ligne %1 sur %2 pour l&apos;impression...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>Les lignes n&apos;ont pas pu toutes être lues depuis le serveur de base de données, aucun fichier PDF n&apos;a donc été écrit. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>Les lignes n&apos;ont pas pu toutes être lues depuis le serveur de base de données, le rapport n&apos;a donc pas été imprimé. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>Non imprimé, plus large que la page : %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>Cette liste s&apos;imprime sur environ %1 pages (%2 lignes). Les imprimer toutes ?</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>Visionneuse de rapports</translation>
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
        <translation>DATE DE DÉBUT :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>DATE DE FIN :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>Afficher ou masquer le résumé</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>Total des ventes</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Coût d&apos;achat</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>Coût d&apos;achat des articles vendus</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>Ventes nettes</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Remise totale</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>Total de la taxe sur les ventes</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>Articles vendus</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>Articles retournés</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>Total des dépenses</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>Afficher les résultats groupés par</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>Cochez cette case pour voir les articles retournés</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>Afficher les dépenses groupées par</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>Dépenses individuelles</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>Filtrer les résultats par fournisseur</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>Quantité en stock</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>Valeur d&apos;achat totale</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activer le tri du tableau</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>Ajouter au bon de commande</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>DATE DE DÉBUT : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>DATE DE FIN : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>Filtrer par catégorie</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Afficher ou masquer les colonnes</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Afficher ou masquer les colonnes&lt;/b&gt; Un clic droit n&apos;importe où dans le tableau ouvre un menu contextuel. Ce menu permet d&apos;afficher ou de masquer facilement les colonnes pour une meilleure lisibilité&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Veuillez cocher toutes les colonnes à afficher</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Afficher/Masquer les colonnes</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>RÉSULTATS GROUPÉS PAR DATE</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>RÉSULTATS GROUPÉS PAR CLIENT</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>RÉSULTATS GROUPÉS PAR PRODUIT</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>RÉSULTATS GROUPÉS PAR UTILISATEUR</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>RÉSULTATS GROUPÉS PAR CATÉGORIE</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>Traitement de la ligne %1 sur %2 pour l&apos;impression...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Veuillez modifier les paramètres de l&apos;imprimante des rapports dans la fenêtre des paramètres. Actuellement, l&apos;impression se fait dans un fichier PDF.</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>Impression du document, veuillez patienter...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>Génération du document PDF, veuillez patienter...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>Articles achetés</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>Total des dépenses : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>Total des ventes : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>Coût d&apos;achat total (articles vendus) : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>Ventes nettes (articles vendus) : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[Ventes nettes = Ventes - Coût d&apos;achat des articles vendus] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>Remise totale : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>Total des articles vendus : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>Total des articles retournés : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>Total %1 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>QUANTITÉ EN STOCK</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>VALEUR DU STOCK</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATÉGORIE</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>DATE DE DÉBUT</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>DATE DE FIN</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATE</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>UTILISATEUR</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>CLIENT</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>PRODUIT</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>VENTES</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>ARTICLES VENDUS</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>SOUS-ARTICLES VENDUS</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>REMISE</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>COÛT D&apos;ACHAT</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>RETOURS</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>ARTICLES RETOURNÉS</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>SOUS-ARTICLES RETOURNÉS</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>MONTANT</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>TOTAL DES DÉPENSES</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>CODE DE STOCK</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>QUANTITÉ</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>FOURNISSEUR</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>LOT</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>EMPLACEMENT</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>VALEUR DE VENTE</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>PRIX D&apos;ACHAT</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>EXPIRATION</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>UNITÉ</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>ID PRODUIT</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>Le rapport n&apos;a pas pu être lu depuis le serveur de base de données ; il n&apos;est donc pas affiché. Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>Rapports financiers</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>Rapport financier du jour</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>Rapport financier de la veille</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>Rapport financier des 7 derniers jours</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>Rapport financier des 30 derniers jours</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>Rapport financier pour une période donnée</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>Voir le rapport financier</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>Rapports des dépenses</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>Rapport des dépenses du jour</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>Rapport des dépenses de la veille</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>Rapport des dépenses des 7 derniers jours</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>Rapport des dépenses des 30 derniers jours</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>Rapport des dépenses pour une période donnée</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>Voir le rapport des dépenses</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>Rapports de stock</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>Produits en stock bas</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>Stock expirant dans un nombre de jours donné</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>Stock expirant dans les six prochains mois</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>Produits en rupture de stock</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Rapport des quantités et valeurs de stock</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>Voir le rapport de stock</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Rapport des ventes</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>Les totaux des ventes de ce rapport sont arrondis selon le nombre de décimales défini dans la fenêtre des paramètres. Par exemple, si le nombre de décimales est 0, les nombres seront arrondis comme suit</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>La valeur de stock bas doit être un nombre entier, par exemple 5.</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>Le nombre de jours doit être un nombre entier, par exemple 30.</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>NIVEAU DE STOCK INFÉRIEUR À (%1)</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>ARTICLES EXPIRANT DANS (%1) JOURS</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>ARTICLES EXPIRANT DANS SIX MOIS</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>ARTICLES EN RUPTURE DE STOCK</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>Retourné : %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 et %2 sous-unités</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>la ligne de %1 x %2 (stock %3) de la vente %4</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>la ligne retournée de %1 x %2 (stock %3) de la vente %4</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>l&apos;ouverture d&apos;une nouvelle vente</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>la suppression de la vente %1</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>la suppression d&apos;une ligne de la vente %1</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>le paiement de la vente %1</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>Notes : 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>Ligne </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Client :</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>VOTRE ÉCONOMIE TOTALE : %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Numéro de ticket</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Numéro de facture</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Date d&apos;envoi</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Expédier via</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Livrer à</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prix unitaire</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total de la ligne</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Montant dû</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>Mode de paiement</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>Gestion des ventes</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>GESTION DES VENTES</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Afficher ou masquer la recherche</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>Numéro de ticket ou de facture</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>Date de transaction   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Date d&apos;échéance</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>Sélectionner le type de vente</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Statut du paiement</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activer le tri du tableau</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>Détails de la vente</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>Ouvrir à la caisse</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>SÉLECTIONNEZ UNE LIGNE D&apos;UN SIMPLE CLIC, PUIS APPUYEZ SUR SÉLECTIONNER</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>AUCUN</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAYÉ</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PARTIELLEMENT PAYÉ</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAYÉ</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>TICKETS DE CAISSE</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>FACTURES DE VENTE</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>Vendeur</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Horodatage</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Montant dû</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>Type de vente</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Date d&apos;envoi</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID client</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>Livrer à l&apos;adresse du client ?</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>Nom du destinataire</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Adresse de livraison</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>Contact de livraison</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Expédier via</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Remise totale</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>Type de paiement</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Numéro de référence</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>ID du magasin</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ID du terminal</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>Index de l&apos;article</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Prix d&apos;achat</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Prix de vente</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>Sous-articles</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total de la ligne</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>Coût d&apos;achat de la ligne</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>Code de stock / code-barres</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>Articles par unité</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nom de l&apos;unité</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nom de la sous-unité</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>Imprimer l&apos;unité ?</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Taux de taxe</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Retourné</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Détails de la vente</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Cliquez sur l&apos;onglet &apos;Détails de la vente&apos; pour voir le détail de cette vente. Tous les articles y sont listés. Vous pouvez aussi double-cliquer sur la ligne pour accéder directement à la page de détails.&lt;/p&gt; &lt;p&gt;&lt;b&gt;AFFICHER OU MASQUER LES COLONNES&lt;/b&gt; Un clic droit n&apos;importe où dans le tableau ouvre un menu contextuel qui permet d&apos;afficher ou de masquer facilement les colonnes pour une meilleure lisibilité&lt;/p&gt;&lt;p&gt;&lt;b&gt;ASTUCE : TOUCHE ENTRÉE&lt;/b&gt; Appuyer sur Entrée dans un champ de recherche équivaut à cliquer sur Rechercher.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>Supprimer la vente</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>Veuillez sélectionner une ligne dans le tableau des ventes, puis appuyer sur Supprimer.</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>Voulez-vous vraiment supprimer [%1] ventes sélectionnées et leurs détails ?</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>Ces ventes n&apos;ont pas pu être supprimées et ont été conservées intégralement : %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>Ouvrir la vente</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>Aucune ligne sélectionnée. Veuillez d&apos;abord sélectionner une ligne.</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>RAPPORT DES VENTES</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>On ne sait pas encore si ces ventes ont été supprimées : %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>FACTURE</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>TICKET</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NON PAYÉ</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PARTIELLEMENT PAYÉ</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAYÉ</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>OUVERT</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>OUI</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NON</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>NON SÉLECTIONNÉ</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>Rôles et autorisations des utilisateurs</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>Gérer les rôles et autorisations des utilisateurs...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>Questions de sécurité</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>Questions de sécurité pour l&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>Q1. Quel était le nom de votre école primaire ?</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>Q2. Dans quelle ville ou localité vit votre sœur ou votre frère ?</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>Q3. Quel était le nom de votre enseignant préféré ?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>Veuillez répondre à toutes les questions.</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>Erreur lors de l&apos;enregistrement des réponses de sécurité. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>Les réponses de sécurité ont été mises à jour. Ces questions vous seront posées en cas d&apos;oubli du mot de passe. Veuillez noter ces réponses en lieu sûr.</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>Les réponses de sécurité ont été ajoutées. Ces questions vous seront posées en cas d&apos;oubli du mot de passe. Veuillez noter ces réponses en lieu sûr.</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>Vérification réussie. Vous allez être connecté au système ; vous pourrez réinitialiser votre mot de passe dans la fenêtre Utilisateurs.</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>Vérification échouée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>Trop de réponses fausses. Veuillez réessayer dans %1 s.</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>Sélecteur</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>Veuillez décocher toutes les colonnes que vous ne voulez pas imprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Connexion au serveur de base de données</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>La modification des bases de données nécessite une connexion au serveur de base de données.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>Le serveur de base de données a refusé cette connexion.</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>Le serveur de bases de données %1, port %2 est injoignable. Veuillez vérifier qu&apos;il fonctionne et que les paramètres de connexion le désignent.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>Cet identifiant du serveur de bases de données ne peut pas écrire dans la base d&apos;inventaire.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>Cet identifiant du serveur de base de données ne peut pas écrire dans la base de stock du magasin. Si aucune n&apos;est choisie sur cet ordinateur, il doit pouvoir écrire dans chaque base de stock que l&apos;identifiant enregistré de cet ordinateur atteint.</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>Paramètres du serveur</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>Connexion au serveur de bases de données MySQL</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Nom de la connexion</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>Nom de la connexion. Ex. : Serveur local</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>Saisissez l&apos;IP ou le nom du serveur</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Port du serveur</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>Port MySQL, ex. 3306</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>Saisissez l&apos;utilisateur de la base MySQL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>Saisissez le mot de passe de l&apos;utilisateur MySQL</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Afficher le mot de passe</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillvane Network conserve ses données sur un &lt;b&gt;serveur de bases de données MySQL&lt;/b&gt;. Le serveur doit être installé et en marche, sur cet ordinateur, sur un autre ordinateur de votre réseau ou hébergé ailleurs.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Adresse du serveur :&lt;/b&gt; l&apos;adresse IP ou le nom de l&apos;ordinateur du serveur. Saisissez &lt;b&gt;localhost&lt;/b&gt; ou &lt;b&gt;127.0.0.1&lt;/b&gt; si le serveur tourne sur cet ordinateur.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Port du serveur :&lt;/b&gt; le port d&apos;écoute du serveur ; le port par défaut est &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Nom d&apos;utilisateur :&lt;/b&gt; un utilisateur MySQL ; l&apos;utilisateur par défaut est &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Mot de passe :&lt;/b&gt; le mot de passe choisi pour cet utilisateur lors de l&apos;installation du serveur.&lt;/p&gt;&lt;p&gt;Cliquez sur &lt;b&gt;Tester&lt;/b&gt; pour vérifier la connexion, puis sur &lt;b&gt;Enregistrer&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Comment installer un serveur MySQL : &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;Guide d&apos;installation de MySQL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>Connexion à la base de données...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>Connexion au serveur</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>Connexion au serveur RÉUSSIE !</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>Échec de la connexion au serveur !. Veuillez vérifier tous les paramètres.</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>Connexion au serveur ÉCHOUÉE ! avec ces paramètres, qui n&apos;ont pas été enregistrés. Veuillez vérifier tous les paramètres.</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>Enregistrer un autre identifiant du serveur de bases de données avant que quiconque se soit connecté nécessite le mot de passe de l&apos;identifiant enregistré, ou un identifiant du serveur de bases de données qui peut écrire dans la base d&apos;inventaire.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>Petit ticket</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Point de vente</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Afficheur client</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Sécurité</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Images des produits</translation>
    </message>
    <message>
        <source>MySql Server</source>
        <translation>Serveur MySql</translation>
    </message>
</context>
<context>
    <name>SmallReceipt</name>
    <message>
        <source>Change: %1</source>
        <translation>Monnaie rendue : %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Date : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>Ticket n° : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>Client : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>Servi par : %1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Prix unitaire</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>Sous-total : %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>Total %1 : %2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>Total général : %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>Payé : %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>Montant dû : %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>Remise totale : %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>Mode de paiement : %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>le transfert de %1 unités du stock %2 vers le stock %3</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>le transfert de %1 unités du stock %2 vers un nouveau lot</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>la réception de %1 unités de la ligne de commande %2</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>la modification du stock %1</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Cliquez ici pour désactiver ou activer le calcul de la taxe sur les ventes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>Activer les taux de taxe et le calcul des taxes</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>Si la taxe est désactivée, aucune information fiscale n&apos;apparaîtra sur les tickets ni les bons de commande.</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>Nom de la taxe sur les ventes</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;À définir selon les usages fiscaux locaux. Ce nom sera affiché sur les tickets&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>Exemple : TVA, TPS, Taxe</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>Taux de taxe</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>Définir plusieurs taux de taxe et les attribuer à différentes catégories fiscales de produits</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>Taux de taxe A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>Taux de taxe B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>Taux de taxe C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>Décimales du taux de taxe</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>Arrondi de la taxe sur les ventes</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>Arrondir à l&apos;inférieur        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>Arrondir au supérieur        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>Valeur la plus proche        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Qu&apos;est-ce que c&apos;est ?</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>Paramètres de taxe</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>Saisissez une valeur numérique de 2 à 6 pour les décimales de la taxe</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>Le taux de taxe A n&apos;est pas valide. Veuillez saisir une valeur numérique avec au maximum %1 décimales. Exemple 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>Le taux de taxe B n&apos;est pas valide. Veuillez saisir une valeur numérique avec au maximum %1 décimales. Exemple 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>Le taux de taxe C n&apos;est pas valide. Veuillez saisir une valeur numérique avec au maximum %1 décimales. Exemple 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>Désactiver la taxe ?</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>Voulez-vous vraiment désactiver la taxe sur les ventes dans le système ? Le taux sera mis à 0 pour tous les produits et stocks du système. Aucune information fiscale n&apos;apparaîtra sur les tickets, factures et bons de commande.</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>Les taux de taxe des produits n&apos;ont pas pu être mis à 0 ; la taxe reste donc activée.
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>Arrondi de la taxe sur les ventes</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Dans de nombreux cas, certaines lois locales imposent d&apos;arrondir la taxe au supérieur ; choisissez alors l&apos;option Arrondir au supérieur. L&apos;exemple suivant illustre la différence.&lt;/p&gt;&lt;p&gt;Supposons que le taux de taxe d&apos;un produit soit de 7.25% et que son prix hors taxe soit de 10. Après application de la taxe, le prix devient 10.725. Si votre devise est l&apos;USD, vous devez arrondir ce montant. Avec la première option &lt;b&gt;Valeur la plus proche&lt;/b&gt;, le montant arrondi devient 10.72 ; avec la deuxième option &lt;b&gt;Arrondir au supérieur&lt;/b&gt;, il devient 10.73. La différence est minime, mais certains pays et États exigent d&apos;arrondir au supérieur le dernier chiffre significatif après la virgule.&lt;/p&gt; &lt;p&gt;Autre exemple : le montant avant arrondi est de 10.726. Dans les deux cas, après arrondi, il devient 10.73. Si le montant avant arrondi est par exemple de 10.724, il devient 10.72 dans les deux cas. La différence n&apos;existe donc que lorsque le troisième chiffre après la virgule est 5. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>La connexion au serveur de base de données n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>Le serveur de base de données a interrompu l&apos;opération avant son enregistrement.</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>D&apos;autres caisses ont modifié les mêmes enregistrements en même temps, à plusieurs reprises ; la modification n&apos;a pas été enregistrée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>D&apos;autres caisses modifient les mêmes enregistrements en même temps. En attente pour enregistrer %1...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>Nouvelle connexion au serveur de base de données pour enregistrer %1...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>La modification précédente des mêmes enregistrements a peut-être été enregistrée, peut-être pas, comme on vient de vous l&apos;indiquer : veuillez d&apos;abord le vérifier à la main. Faut-il aussi enregistrer %1 ?</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>Une autre caisse ou une tâche sur le serveur de base de données a verrouillé les enregistrements trop longtemps ; la modification n&apos;a pas été enregistrée. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>La connexion au serveur de base de données a été perdue pendant l&apos;enregistrement de la modification, et le serveur n&apos;a pas répondu à temps pour dire si elle a été enregistrée : elle l&apos;est peut-être. Cela sera vérifié dès que le serveur répondra, avant la modification suivante, et vous saurez alors si elle a été enregistrée.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>La connexion au serveur de base de données a été perdue pendant l&apos;enregistrement d&apos;une modification. En attente que le serveur indique si %1 a été enregistré...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>une modification</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>Modification antérieure</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>Le serveur indique maintenant ce qu&apos;il est advenu d&apos;une modification antérieure dont l&apos;issue était inconnue : %1 a été enregistré.</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>Le serveur indique maintenant ce qu&apos;il est advenu d&apos;une modification antérieure dont l&apos;issue était inconnue : %1 n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>Le serveur n&apos;a pas encore indiqué si %1 a été enregistré, rien d&apos;autre n&apos;a donc été fait. Veuillez réessayer dès que le serveur répond.</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>Le programme attend encore la réponse du serveur de base de données ; rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>Le serveur ne peut plus dire ce qu&apos;est devenue une modification antérieure dont le résultat était inconnu : %1 a peut-être été enregistré, peut-être pas, car sa trace avait plus de %2 jours et a été nettoyée. Veuillez vérifier à la main.</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>Modifications au résultat inconnu</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>Le fichier qui garde les modifications dont le résultat n&apos;est pas encore connu, %1, n&apos;a pas pu être lu (%2). Il a été mis de côté sous le nom %3 et les modifications qu&apos;il contient éventuellement ne sont pas vérifiées : faites-le examiner. Les modifications que ce programme détient sont conservées.</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>Le fichier qui garde les modifications dont le résultat n&apos;est pas encore connu, %1, n&apos;a pu être ni lu (%2) ni mis de côté, et les modifications qu&apos;il contient éventuellement ne sont pas vérifiées : faites-le examiner. Les modifications que ce programme détient sont conservées tant qu&apos;il tourne.</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>Les modifications dont le résultat n&apos;est pas encore connu n&apos;ont pas pu être écrites dans %1 (%2). Le programme les garde et les vérifie dès que le serveur répond, mais un programme redémarré ne les connaîtrait pas : laissez-le tourner jusque-là et faites examiner le fichier.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>ce n&apos;est pas une liste de modifications</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>Rien n&apos;a été fait : %1 n&apos;a pas été enregistré une seconde fois.</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>Enregistrer à nouveau ?</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>La modification précédente des mêmes enregistrements a été enregistrée, comme on vient de vous le dire. Faut-il aussi enregistrer %1 ?</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>En attente que le serveur de base de données enregistre %1...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>« %1 » n’est pas une date au format %2.</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>Vérification de la version</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>Le service de version est inaccessible. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>Vous avez la dernière version de %1</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>La dernière version ( %1 ) est disponible au téléchargement. Voulez-vous la télécharger maintenant ?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nouvelle version</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>L&apos;hôte du service de version est introuvable. Veuillez vérifier la connexion Internet de cet ordinateur et réessayer plus tard.</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>Le service de version a refusé la connexion. Veuillez réessayer plus tard.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Cliquez ici pour voir les tutoriels Tillvane&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Bienvenue dans</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>Ventes, stock, achats et rapports pour votre magasin, sur chaque caisse de votre réseau.</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>Fichier écrit</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>Le fichier a été écrit dans :
%1

Aucun programme n&apos;a pu être lancé pour l&apos;afficher ; veuillez l&apos;ouvrir depuis ce dossier.</translation>
    </message>
</context>
</TS>
