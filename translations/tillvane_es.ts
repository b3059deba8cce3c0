<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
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
        <translation>Comprobar versión</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SOPORTE: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Siga a Tillvane en Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;ORBELIN PROPORCIONA ESTE SOFTWARE &amp;quot;TAL CUAL&amp;quot;, SIN GARANTÍA DE NINGÚN TIPO, EXPRESA O IMPLÍCITA, INCLUIDAS, ENTRE OTRAS, LAS GARANTÍAS DE DISEÑO, COMERCIABILIDAD E IDONEIDAD PARA UN FIN DETERMINADO. EN NINGÚN CASO ORBELIN SERÁ RESPONSABLE DE DAÑOS DIRECTOS, INDIRECTOS, INCIDENTALES, ESPECIALES, EJEMPLARES O CONSECUENTES QUE SURJAN DE CUALQUIER MODO DEL USO DE ESTE SOFTWARE, AUNQUE SE HAYA ADVERTIDO DE LA POSIBILIDAD DE DICHOS DAÑOS.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>Terceros</translation>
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
        <translation>Este software utiliza las bibliotecas Qt bajo licencia LGPL. Con la instalación se incluye una copia de la licencia LGPL de Qt. 

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C, la biblioteca cliente que se conecta al servidor de base de datos, bajo la GNU Lesser General Public License versión 2.1:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint, la biblioteca que codifica los símbolos de código de barras, bajo la licencia BSD de 3 cláusulas:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tema de iconos Tango, origen de la mayoría de los iconos del programa, liberado al dominio público por sus autores:
http://tango.freedesktop.org/Tango_Icon_Library

Las demás imágenes del programa se dibujaron para él y comparten su licencia.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>Añadir/editar gasto</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>Editar categorías de gastos...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>Fecha del gasto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>Introduzca el importe del gasto y pulse Enter </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>Introduzca aquí la descripción del gasto. Por ejemplo, gastos de viaje desde la oficina hasta el cliente. </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>No se puede encontrar ni crear la categoría de gastos &quot;%1&quot;. El gasto no se ha registrado.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>Seleccione la categoría del gasto</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>El importe no es válido. Ejemplo: 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>La descripción es demasiado larga: como máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>%1%2 actualizado en la categoría %3 </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>%1%2 añadido en la categoría %3 </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>Error: no se puede actualizar el gasto.</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>Error: no se puede añadir el nuevo gasto.</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>Añadir artículo a la orden de compra</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>Artículo de la orden de compra</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código de producto</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>Código de barras o código de producto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Introduzca el código de producto y pulse Enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>Buscar artículo</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Precio de compra</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Sin</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Con</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>Cantidad a pedir</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total de línea</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>Detalles del artículo</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>Por unidad</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>Precio de compra</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>Stock total</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>Buscar stock...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>Detalles del stock recibido</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>Código de producto  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Cantidad pedida</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>Total recibido  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>Cantidad recibida</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>Introduzca la cantidad recibida</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>Añadir al stock existente       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Si no está marcado, se creará un nuevo stock para este producto&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>Seleccionar código de stock</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>Número de artículos en stock</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>Crear nuevo stock</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>Introduzca el nuevo código de stock</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>Generar automáticamente nuevo código de stock         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>Lote  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Introducir si está disponible</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>Con caducidad</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Ubicación de almacenamiento</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>Precio de venta  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>Descuento  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Nivel de reposición</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Cantidad de reposición</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Añadir artículo</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>Actualizar artículo</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>Actualizar stock</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Sin %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Con %1</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>%1 por unidad</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Tipo de %1</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Busque el producto y pulse Enter</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>No se encontró ningún producto con el código %1</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>Introduzca un código de producto válido</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>Introduzca un precio unitario válido para el artículo</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>Introduzca una cantidad de pedido válida</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>Indique un código de producto válido.</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>Seleccione un stock o desmarque la casilla &apos;Añadir al stock existente&apos;</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>Se produjo un error al añadir el artículo de compra.</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>Artículo añadido a la orden de compra correctamente.</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>Se produjo un error al actualizar el artículo de compra.</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>Artículo de compra actualizado correctamente.</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>Actualizar artículo de la orden de compra</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>Ver artículo de la orden de compra</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>Recibir y actualizar stock</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Recibir stock</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Este diálogo permite recibir los artículos pedidos y añadirlos al inventario.&lt;/p&gt; &lt;p&gt;Los datos de stock indicados aquí se usarán para añadir el artículo de la orden de compra al inventario. Puede recibir las cantidades compradas completas o parciales. Además, puede indicar si los artículos recibidos se añaden a stocks existentes o se crean stocks nuevos.&lt;p&gt;&lt;p&gt;Después de actualizar el stock, no olvide cambiar el estado de la orden de compra a &lt;b&gt;RECIBIDO PARCIALMENTE&lt;/b&gt; o &lt;b&gt;RECIBIDO&lt;/b&gt;. Si ha recibido todos los artículos pedidos y los ha añadido al stock, cambie el estado a &lt;b&gt;RECIBIDO&lt;/b&gt;; de lo contrario, a &lt;b&gt;RECIBIDO PARCIALMENTE&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Aquí puede crear un nuevo stock con otro precio, código, caducidad o número de lote, o usar el stock existente. Si elige el stock existente, solo se actualizará la cantidad y el resto de la información del inventario no cambiará. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>Introduzca un valor numérico válido para la cantidad recibida</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>Introduzca un código de stock alfanumérico válido</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Error: seleccione una fecha de caducidad válida.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Error: introduzca un precio de venta válido.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Introduzca un valor numérico para el nivel de reposición.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>Introduzca un valor numérico para la cantidad de reposición.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>El descuento no es válido. Introduzca un valor numérico de 0 a 99%1 99</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>Actualización de stock</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>El stock se ajustará según los datos indicados. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>Error: el código de stock %1 ya existe. Elija otro.</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>Error: el stock %1 ya no existe. No se ha recibido nada.</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>Error: este artículo de la orden de compra ya no existe. No se ha recibido nada.</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>Se produjo un error al actualizar el stock.</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>Stock actualizado correctamente.</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>Una entrega no puede ser negativa. Introduzca la cantidad recibida.</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>Esto eleva la cantidad recibida a %1, más que los %2 pedidos. ¿Desea recibirla?</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 es demasiado largo: como máximo %2 caracteres.</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>Nuevo código de existencias</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>Se produjo un error al guardar los detalles del stock.</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>precio unitario</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>cantidad a pedir</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>precio de venta</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>descuento</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>Editar producto</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Detalles del producto</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>Búsqueda de productos</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>Código de producto *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Introduzca un código de producto alfanumérico&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>Código de producto, código de barras, UPC, ISBN, etc.</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>Generar automáticamente el código de producto</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>Si esta casilla está marcada, el sistema generará un ID para el producto. Este ID se usará como código de producto o código de barras.</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>Nombre *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Introduzca el nombre del producto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>Añada una descripción si es necesario</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>Marque esta casilla si el artículo no tiene cantidad. Por ejemplo, recarga de móvil</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>No tiene cantidad</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>Categoría *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>Gestionar categorías...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Tipo impositivo</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>Tipo impositivo personalizado  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Mostrar más opciones</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nombre de la unidad</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>P. ej. Kg o kilogramo</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nombre de la subunidad</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>P. ej. g o gramo</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>Subartículos por unidad *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>P. ej. introduzca 1000 si la unidad es Kg</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Imprimir unidad</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>Imprimir el nombre de la unidad en tickets y órdenes de compra</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Seleccionar imagen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>Añadir stock...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Añadir producto</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>Actualizar producto</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Añadir nuevo</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Tipo de %1</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>Tipo de %1 personalizado  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>Tipo impositivo desactivado</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Busque el producto y pulse Enter para seleccionarlo</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Imagen no encontrada en la carpeta de imágenes: </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>Imagen no encontrada: </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Carpeta de imágenes de productos</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;No se ha definido la ruta de la carpeta de imágenes. Abra el diálogo de configuración, defina la ruta de la carpeta de imágenes y coloque en ella todas las imágenes de sus productos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>El código de producto %1 no es válido.
Se permiten caracteres alfanuméricos y especiales, hasta 50 caracteres. </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>El código de producto %1 ya está asignado a otro producto. Introduzca otro código.</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>Error: introduzca un nombre de producto válido</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>Error: introduzca un nombre de producto válido.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>Error: el valor de artículos por unidad no puede ser &apos;0&apos;. El valor mínimo es 1.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>Error: el valor de artículos por unidad no puede ser &apos;0&apos;. El valor mínimo es &apos;1&apos;.</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>Error: el tipo impositivo no es válido. Introduzca un valor numérico (0 a 99%1999).</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>Error: seleccione una categoría de producto</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>Error del sistema: no se puede añadir el producto con el código %1</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>No se puede añadir el producto con el código %1. Este código ya existe para otro producto.</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>Nuevo producto con código %1 añadido correctamente.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;El producto se ha añadido a la base de datos con stock 0. Ahora puede actualizar el stock o inventario de este producto. Al pulsar el botón &lt;b&gt;&apos;Añadir stock&apos;&lt;/b&gt;, se mostrará el diálogo de inventario &lt;b&gt;Añadir/Editar&lt;/b&gt; con los datos de este producto. Puede añadir uno o varios stocks a un producto.&lt;/p&gt;&lt;p&gt;Complete la información de inventario o stock en el diálogo que se mostrará ahora. Después, puede volver a este diálogo para añadir más productos. &lt;b&gt;Tenga en cuenta que puede añadir varios stocks a un producto con distintos códigos de stock o códigos de barras.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;CONSEJO: ATAJO CON LA TECLA ENTER&lt;/b&gt; Pulsar Enter en un campo editable equivale a pulsar el botón Añadir o Actualizar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>Nuevo producto con código %1 añadido, pero no se pudo crear su stock. Añada su stock con &quot;Añadir stock...&quot;.</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>Error: el producto con el código %1 ya no existe. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>Error del sistema: no se pueden actualizar los datos del producto.</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>Producto existente con código %1 actualizado correctamente</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imágenes de productos</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Defina la ruta de la &lt;b&gt;Carpeta de imágenes de productos&lt;/b&gt; en el diálogo de configuración. Coloque todas las imágenes de sus productos en esta carpeta y selecciónelas desde ella. Puede copiar esta carpeta a otros equipos o dispositivos con Tillvane y definir allí la ruta de la &lt;b&gt;Carpeta de imágenes de productos&lt;/b&gt; en el diálogo de configuración.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Seleccionar imagen del producto</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Archivos de imagen (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Imprimir nombre de unidad</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Ahora el nombre de la unidad se imprimirá junto a la cantidad en los tickets de venta y las órdenes de compra.&lt;/p&gt; &lt;p&gt;Esto es útil para unidades como kilogramo &lt;b&gt;(Kg), gramo(g),litro (L),mililitro(ml), pulgadas(in), metro(m)&lt;/b&gt;. En general, si vende cantidades medidas, marque esta casilla; de lo contrario, déjela sin marcar.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>Ayuda sobre artículos por unidad</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>Este dato sirve para calcular el precio de la subcantidad. En la mayoría de los casos el valor será 1. Productos como los teléfonos móviles no tienen subartículos y se venden enteros. Si el producto contiene subartículos y quiere venderlos por separado, introduzca esa cantidad en esta casilla. Por ejemplo, si el producto es un pack de seis botellas y quiere vender botellas sueltas, introduzca 6.  Otro ejemplo sería un producto de 1Kg de azúcar que quiere vender por gramos. Entonces introduciría 1000.  Si un cliente quiere comprar 1,5Kg de azúcar, en la pantalla de caja introduciría 1 en la casilla Cantidad y 500 en la casilla  Subcantidad. </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>Introduzca un código de producto de 1 a 50 caracteres, o deje que se genere uno.</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>Error del sistema: no se puede añadir el producto %1</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>No se puede añadir el producto %1. Su código generado ya existe para otro producto.</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código de producto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 es demasiado largo: como máximo %2 caracteres.</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>Añadir/editar orden de compra</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Orden de compra</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>Número de OC</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Nombre del proveedor</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>Proveedores...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Seleccione según el estado de la orden de compra. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>Correo del proveedor</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Fecha de envío</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Fecha de entrega</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>Comprobar niveles de stock</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>Buscar en inventario</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>Enviar orden de compra por correo</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Enviar por</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>Notas y marca de tiempo</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>Escriba aquí las notas. También se imprimirán en la orden de compra.</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>Marca de tiempo de la orden de compra</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Actualizar marca de tiempo</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>Detalles de envío</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>Enviar a la dirección de envío de la empresa</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>Detalles del proveedor</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>Artículos seleccionados de la orden de compra</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>Añadir artículo...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar artículo</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>Editar artículo...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>Recibir stock...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>Impuesto sobre ventas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Importe pagado</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Estado del pago</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código de producto</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Cantidad pedida</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>Total recibido</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total de línea</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Número de lote</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Fecha de caducidad</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Ubicación de almacenamiento</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nombre de la unidad</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>ID de stock / código de barras</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>Precio unitario con %1</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Precio unitario</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>El importe pagado no es válido. Ejemplo: 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 es demasiado largo: como máximo %2 caracteres.</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>Se produjo un error al guardar la orden de compra.</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>Orden de compra guardada correctamente.</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>¿Cerrar?</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Gasto de la orden de compra</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;El total de esta orden de compra se añadirá a los gastos. En el siguiente paso se mostrará el diálogo de gastos con los valores correspondientes. Revise el gasto y añádalo.&lt;/p&gt; &lt;p&gt;Esto es necesario para hacer seguimiento de los gastos de las órdenes de compra. Estos gastos aparecerán en los informes de gastos y financieros. Si no existe la categoría de gastos correspondiente, cree una nueva. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>Número de orden de compra: </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>ÓRDENES DE COMPRA</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Recibir stock</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Este estado indica que los artículos pedidos se han entregado parcialmente. Seleccione un artículo de la orden de compra en la tabla siguiente y haga clic en Recibir stock. Se abrirá un nuevo diálogo. Complete todos los datos de stock y actualice el stock.&lt;/p&gt; &lt;p&gt;Recibir stock le permite añadir a un stock existente o crear un stock nuevo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Este estado indica que se han entregado todos los artículos. Seleccione un artículo de la orden de compra en la tabla siguiente y haga clic en Recibir stock. Se abrirá un nuevo diálogo. Complete todos los datos de stock y actualice el stock.&lt;/p&gt; &lt;p&gt;Recibir stock le permite añadir a un stock existente o crear un stock nuevo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Estado de la OC</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>Una orden de compra cerrada no se puede volver a modificar, pero podrá verla. ¿Seguro que desea cerrar esta orden de compra? </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>Marca de tiempo actualizada correctamente</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Se produjo un error. No se pudo actualizar la marca de tiempo</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La orden de compra tiene los siguientes estados.&lt;/p&gt;&lt;p&gt;&lt;b&gt;BORRADOR:&lt;/b&gt; Al crear la orden de compra. Añada artículos a la lista y defina los demás parámetros. Puede añadir notas especiales.&lt;/p&gt;&lt;p&gt;&lt;b&gt;ENVIADO:&lt;/b&gt; Cambie a este estado cuando la orden se haya enviado al proveedor. Añada el coste total de la compra a Gastos para poder hacer seguimiento de los gastos de compra.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECIBIDO PARCIALMENTE:&lt;/b&gt; Cambie a este estado cuando los artículos pedidos lleguen en cantidades parciales. No olvide recibir el stock con el botón Recibir stock.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECIBIDO:&lt;/b&gt; Cambie a este estado cuando haya recibido todos los artículos del proveedor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CERRADO:&lt;/b&gt; Cambie a este estado cuando quiera cerrar la orden de compra. Una vez cerrada, no se puede volver a editar y queda en solo lectura.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>Ver...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>Ver orden de compra</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NO ENCONTRADO</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>Seleccione el proveedor de esta orden de compra</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>Se produjo un error al eliminar el artículo de compra.</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>No hay ningún artículo seleccionado. Seleccione una fila o artículo de la tabla.</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>Error: no se pudieron cambiar los precios de los artículos al nuevo modo de impuestos. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>ORDEN DE COMPRA</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Enviar a</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>N.º OC</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>BORRADOR</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>ENVIADO</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>RECIBIDO PARCIALMENTE</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RECIBIDO</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>CERRADO</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NO PAGADO</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PAGADO PARCIALMENTE</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGADO</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>DESACTIVAR %1 PARA ARTÍCULOS DE LA OC</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>ACTIVAR %1 PARA ARTÍCULOS DE LA OC</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>Nombre de envío</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>Dirección de envío</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>Contacto de envío</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>Enviar por</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>El valor de stock bajo debe ser un número entero, como 5.</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>La orden de compra está enviada, pero su total no se registró como gasto: su rol no puede usar Gastos. Pida a un usuario con Gastos que lo añada.</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>Exportación de datos</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>Los datos se exportarán a un archivo de texto con extensión CSV. Estarán delimitados por coma o tabulador, según lo elegido en el cuadro de configuración. Después de exportar, puede abrir este archivo en Excel u otro programa de su elección para verlo, imprimirlo o usarlo como desee. </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Datos exportados correctamente al archivo %1</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>No se pudieron leer todas las filas del servidor de base de datos, por lo que no se escribió ningún archivo. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Seleccionar...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>Seleccione la carpeta de destino de la copia de seguridad</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Seleccionar carpeta...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>Seleccionar EXE</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>Archivos Exe (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>Herramienta de volcado: mariadb-dump, que viene con el cliente de MariaDB (mysqldump también sirve). Se ofrece la encontrada en el PATH; escriba o seleccione otra ruta.</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>Ruta de mariadb-dump, p. ej. /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>La herramienta de volcado «%1» no es un programa que se pueda iniciar. Escriba o seleccione la ruta de mariadb-dump (o mysqldump).</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>La carpeta de copia de seguridad &quot;%1&quot; no es una carpeta existente. Escriba su ruta completa o selecciónela.</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>No se pudo iniciar la herramienta de volcado: %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>La herramienta de volcado se detuvo inesperadamente.</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>La herramienta de volcado terminó con el código de salida %1.</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>La herramienta de volcado no escribió ningún archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>No hay ninguna base de datos válida seleccionada.</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>Base de datos %1 «%2»: %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>La copia de seguridad se completó correctamente. Todos los datos se han guardado en un archivo SQL. Use la herramienta MySQL Workbench para restaurar la copia. Esta herramienta está disponible gratuitamente en </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>La copia de seguridad FALLÓ. Estas bases de datos no se guardaron:</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>El archivo de copia &quot;%1&quot; no pudo crearse nuevo (ya existe uno con ese nombre, o no se puede escribir en la carpeta). Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>No se pudo crear la carpeta de complementos de inicio de sesión de la herramienta de volcado. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>Generador de códigos de barras</translation>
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
        <translation>Configuración de códigos de barras</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Ancho del código de barras</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Alto del código de barras</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Espaciado de códigos de barras</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>Modo impresión</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>Modo diseño</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>Cantidad a imprimir</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Cantidad por código</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>Diseño de impresión</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Filas por página</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Columnas por página</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>Valor del código de barras</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>Introduzca el código de producto o el valor del código de barras</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Introduzca el nombre del producto</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>Introduzca el precio del producto</translation>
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
        <translation>Imprimir nombre</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>Imprimir precio</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>Código de barras por línea</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>Nombre del producto por línea</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>Precio por línea</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La imagen del código de barras se ha copiado al portapapeles. Puede pegarla en un documento de Word o Excel o en cualquier otro programa, como Paint. La imagen se puede escalar, recortar o modificar, y puede crear su propia hoja de códigos de barras para imprimir.&lt;/p&gt; &lt;p&gt;Si cambia al modo Impresión, puede imprimir en PDF con la misma configuración que usó para diseñar esta imagen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>Generador de códigos de barras</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>La imagen del código de barras se ha copiado; puede pegarla en otros documentos u hojas de cálculo.</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>El generador crea las etiquetas de código de barras para los valores introducidos en la casilla de esta pantalla. Se generará un archivo PDF con todas las etiquetas. Guarde este archivo para imprimirlo. Para ello se necesita Adobe PDF Reader; instale un lector de PDF. La carga del archivo puede tardar unos segundos tras la generación. Puede guardar el archivo en otra ubicación o simplemente imprimirlo. Después de imprimir, puede usar estos códigos de barras para los artículos del inventario. El lector de códigos de barras los leerá y los enviará directamente al punto de venta. Con unas tijeras o una cuchilla puede cortar la hoja en etiquetas individuales y pegarlas en sus artículos.</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>Generador de etiquetas de códigos de barras</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>Introduzca uno o más valores de código en la casilla.</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>No se pudo escribir la hoja de etiquetas en %1.</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>No se pudieron leer las filas de existencias: %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>Editar inventario</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Detalles del producto</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código de producto</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>Introduzca aquí el código de producto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Escriba aquí el código de producto; se seleccionará el producto correspondiente&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Tipo impositivo</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>Subartículos </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>Código de stock/código de barras</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Introduzca el código de barras de este stock de artículos. Un producto puede tener varios stocks con distintos códigos de barras o códigos&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>Generar automáticamente el código de stock</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>Ajuste de botón de caja</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>Mostrar como botón de caja                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>Detalles del stock</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>ARTÍCULO DE SERVICIO SIN CANTIDAD</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>Seleccionar o añadir stock</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>Seleccione un stock existente en la lista desplegable o añada uno nuevo</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>Coste unitario de compra *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Sin impuestos</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>Con impuestos</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>Precio de venta *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>Descuento (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>Cantidad *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Subcantidad</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>Tiene fecha de caducidad</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>Sin caducidad</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>Proveedor*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Mostrar más opciones</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Nivel de reposición</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Si la cantidad baja de este nivel, se generará automáticamente una nueva orden de compra&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Cantidad de reposición</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Número de lote</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Introducir si está disponible</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Ubicación de almacenamiento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>Añadir nuevo stock</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Busque el producto y pulse Enter</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Sin %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Con %1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Tipo de %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Este diálogo permite introducir stock nuevo o actualizar los stocks existentes de los productos.&lt;/p&gt; &lt;p&gt;Primero seleccione un producto escribiendo su código o nombre, o use la búsqueda. Cada producto puede tener varios stocks. Seleccione el stock que desea actualizar en la lista de stocks disponibles, o seleccione &lt;b&gt;&apos;Añadir nuevo&apos;&lt;/b&gt; para añadir un stock nuevo. Cada stock debe tener un código o código de barras único. Al principio, el primer stock recibe el mismo código que el producto, pero se puede cambiar en cualquier momento. Puede haber varios stocks de un mismo producto.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CONSEJO: ATAJO CON LA TECLA ENTER&lt;/b&gt; Pulsar Enter en un campo editable equivale a pulsar el botón Añadir o Actualizar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>Actualizar artículo de inventario</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>Error: el sistema no encontró ningún producto con el código ( %1 )</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NO ENCONTRADO</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>El código %1 no es válido. Introduzca un código válido de 1 a 50 caracteres.</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>Error: el código %1 ya existe para otro stock. Elija otro código.</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Error: seleccione una fecha de caducidad válida.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>Error: introduzca un precio de compra válido.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Error: introduzca un precio de venta válido.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>Error: introduzca un valor numérico para la cantidad.</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>Error: la cantidad no puede ser negativa.</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>Introduzca un valor numérico para los subartículos.</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>Error: la subcantidad no puede ser negativa.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Introduzca un valor numérico para el nivel de reposición.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>Error: introduzca un valor numérico para la cantidad de reposición.</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>Error: el descuento no es válido. Introduzca un valor numérico de 0 a 99%199</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>Error: seleccione un proveedor de la lista o añada uno nuevo.</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>Error: primero seleccione un producto por código o nombre.</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>Stock con código %1 actualizado correctamente</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>Stock con código %1 añadido correctamente</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>Se produjo un error al añadir o actualizar el stock</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>Error: el stock de %1 ha cambiado mientras tanto y ahora es %2. No se ha guardado nada; compruebe la cantidad y vuelva a actualizar.</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>Error: el stock con el código %1 ya no existe. No se ha guardado nada.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>Introduzca un código de stock de 1 a 50 caracteres, o deje que se genere uno.</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>precio de compra</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>precio de venta</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>cantidad</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>subcantidad</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>descuento</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>CAMBIO %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Punto de venta</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>Código del lector</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>Indica si los códigos escaneados llegan al campo del lector [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>Salida del lector o escriba el código y pulse Enter para cargar</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>Producto seleccionado</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>Precio personalizado</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>Introducir código de artículo</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>Introducir un código de artículo [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>Descuento %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>Descuento en porcentaje del importe de la línea</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>Descuento como importe para toda la línea</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar artículo</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>Eliminar la línea seleccionada [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Subcantidad</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Añadir artículo</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>Añadir el artículo a la venta [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>IMPUESTO</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGADO</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>PENDIENTE</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>Botones de productos</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>Mostrar todos los botones de productos [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>Página anterior [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>Página siguiente [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>Detalles de la factura</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Número de factura</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Fecha de envío</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Estado del pago</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Actualizar marca de tiempo</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Envío</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Enviar por</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>Enviar a la dirección del cliente</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>NINGÚN CLIENTE SELECCIONADO</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>Enviar por correo al cliente...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>Búsqueda de facturas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>Detalles del ticket</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Número de ticket</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>Buscar ticket</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>Pagos pendientes</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>Cerrar la pantalla de venta [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>Más opciones [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>MÁS</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>Iniciar una nueva venta [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NUEVA</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>Imprimir el ticket o la factura [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>IMPRIMIR</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>Ticket o factura en PDF [F4]</translation>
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
        <translation>Pagar el importe pendiente y guardar [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>PAGAR PENDIENTE</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>Guardar el pago [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>GUARDAR</translation>
    </message>
    <message>
        <source>Park the sale as a pending payment [F9]</source>
        <translation>Dejar la venta en espera como pago pendiente [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>PAGAR DESPUÉS</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>Modo devolución [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>DEVOLUCIÓN</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>Buscar stock [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>BUSCAR</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>Clientes [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>CLIENTES</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>Cambiar entre modo ticket y modo factura</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>MODO
TICKET</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>FACTURA DE VENTA</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>TICKET DE VENTA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NO PAGADO</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PAGADO PARCIALMENTE</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Número de referencia</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>IMPUESTO SOBRE VENTAS</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>TOTAL %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>PAGADO %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>PENDIENTE %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>Descuento %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Busque el producto y pulse Enter para seleccionarlo</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Configuración del TPV&lt;/b&gt; Puede abrir el diálogo de configuración con el botón Más opciones o pulsando F1. Personalícelo según su uso y necesidades.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Teclado numérico en pantalla&lt;/b&gt; Para terminales con pantalla táctil hay un teclado numérico virtual. Puede mostrarlo haciendo clic en Más (F1) y luego en Mostrar teclado numérico en pantalla.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Atajos de teclado del TPV&lt;/b&gt; En el TPV, cada tecla tiene asignada una función. Puede ver todos los atajos con el botón &lt;b&gt;Más&lt;/b&gt; o F1 y luego &lt;b&gt;Mostrar atajos de teclado&lt;/b&gt;. Si pulsa &lt;b&gt;Ctrl+K&lt;/b&gt;, también se abrirá la guía en el visor de PDF.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Pago rápido: &lt;/b&gt; Configure el pago rápido desde el diálogo de configuración o el menú Herramientas.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Lector de códigos de barras: &lt;/b&gt;Si usa un lector de códigos de barras, conéctelo a su equipo o dispositivo. La pantalla de caja capturará los códigos leídos por el lector. Configure el lector según las instrucciones del diálogo de configuración del TPV. Si no usa lector, puede desactivarlo en la configuración del TPV.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Selección de productos: &lt;/b&gt;Puede usar los botones de productos con imágenes de la pantalla o escribir el nombre del producto en la casilla de selección.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>Página %1 de %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>Página de categorías %1 de %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>IMAGEN NO
 ENCONTRADA</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>SIN USAR</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Disposición de botones</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Disposición y tamaño de los botones de productos&lt;/b&gt;&lt;br&gt;&lt;br&gt;Estos botones son totalmente personalizables. Puede ocultar o mostrar la pestaña Botones de productos en el diálogo de configuración, en la configuración del punto de venta. También puede cambiar el tamaño de los botones y aumentar o reducir el número de filas y columnas. Abra la configuración del TPV con el botón Más o F1 y luego el botón Configuración del TPV.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>Inicializando visor de cliente...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>No se pudieron obtener datos del inventario</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>Se produjo un error al registrar la transacción. Compruebe la conexión con la base de datos de ventas.</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>No se pudo actualizar el stock de %1, así que no se añadió el artículo. Compruebe la conexión con la base de datos de inventario.</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>Venta de un artículo sin stock. Actualice el stock.</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>Este artículo no tiene stock</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>Este artículo solo se puede vender entero. La subcantidad debe ser 0.</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>La cantidad solicitada no está disponible. Hay %1 artículos y %2 subartículos en stock.</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>Introduzca un precio de venta válido.</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>Introduzca el descuento en % o como importe en %1, no ambos.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>El descuento no es válido. Introduzca un descuento numérico de 0 a 99%199 (%).</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>El descuento no es válido. Introduzca un valor de descuento válido. Ejemplo %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>La cantidad no puede ser negativa. Use el modo devolución para los artículos devueltos.</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>La subcantidad no puede ser negativa. Use el modo devolución para los artículos devueltos.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Precio unitario</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>Subcant.</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total de línea</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>Artículo sin stock</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>Este artículo no tiene stock. ¿Desea continuar igualmente con la venta? Pulse Sí para continuar y No para cancelar.</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>Modo factura seleccionado.</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>MODO
FACTURA</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>Modo ticket seleccionado; modo factura desactivado.</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>No hay cambios; ya estaba guardado.</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>No hay ninguna venta que guardar.</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>Se produjo un error. La factura no se ha guardado.</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>Factura guardada.</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>Cliente seleccionado : </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Selección de cliente</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Selección de cliente: &lt;/b&gt;Se ha seleccionado un cliente. Los datos del cliente se imprimirán en la factura o ticket de venta de tamaño grande y se guardarán en la base de datos.  En los tickets pequeños se imprimirá el nombre del cliente. &lt;/p&gt;&lt;p&gt;&lt;b&gt;¿Cómo deseleccionar?&lt;/b&gt; Es un botón de alternancia: una vez pulsado, permanece en ese estado (seleccionado). Vuelva a pulsarlo para deseleccionar al cliente y el botón volverá a su estado normal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>Cliente deseleccionado.</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>CLIENTE SELECCIONADO</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>Marca de tiempo de la factura actualizada correctamente</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>Marca de tiempo del ticket actualizada correctamente</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>No hay ninguna venta cuya marca de tiempo se pueda actualizar.</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Se produjo un error. No se pudo actualizar la marca de tiempo</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>No hay ninguna fila seleccionada en la tabla de ventas.</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>Cuando se elimina un artículo ya vendido, se ejecuta una transacción inversa. Es decir, el stock, el total general, el impuesto y el descuento se ajustan en consecuencia y el artículo vuelve al inventario.  Tillvane actualiza el inventario en tiempo real, por lo que todos estos pasos son necesarios. El sistema los ejecuta automáticamente en segundo plano. </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>Esta venta está pagada y guardada, así que sus líneas no se pueden eliminar. Use el modo devolución para los artículos devueltos.</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>Esta línea ya no está guardada; se eliminó en otra caja.</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>No se encontró ningún stock con el código %1, así que no se eliminó el artículo.</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>Se produjo un error al eliminar el artículo</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Modo devolución</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ahora el sistema está en modo &lt;b&gt;Devolución de artículos&lt;/b&gt;. En cada venta, los artículos se devolverán al inventario y el total se ajustará. Vuelva a pulsarlo para regresar al modo &lt;b&gt;Venta normal&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;El artículo que desea devolver puede seleccionarse con los botones de productos con imágenes, escribiendo el nombre del producto o introduciendo su código. Asegúrese de que la cantidad y los descuentos sean los mismos que en la venta. El artículo devuelto aparecerá como transacción negativa en el sistema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>Para que la configuración surta efecto, el TPV se reiniciará ahora.</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Guía rápida de Tillvane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Atajos de teclado &amp; guía de inicio rápido: &lt;/b&gt; Tillvane POS abrirá ahora la guía de inicio rápido y los atajos de teclado del TPV en el visor  PDF predeterminado. Puede imprimirla como referencia. También puede abrir el mismo documento rápidamente con la combinación &lt;b&gt;Ctrl+K&lt;/b&gt;: pulse a la vez las teclas Ctrl y K.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>El importe pagado es inferior al importe pendiente. ¿Desea guardar igualmente en este estado?</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>Se produjo un error al registrar la información de pago</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>Añadido a pagos pendientes</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>Pagado y guardado correctamente.</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pagar</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>La función Pagar sustituirá el importe pagado actual por el importe pendiente y completará y guardará la venta actual. Si quiere guardar  el estado actual con el valor actual, pulse el botón Guardar.</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>¿Desea continuar con la función Pagar? Pulse Sí para continuar y No para cancelar.</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>¿Cerrar TPV?</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>¿Seguro que desea cerrar el TPV?</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>Se produjo un error al leer los pagos pendientes.</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>Pendiente (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>No hay nada que añadir a pagos pendientes. Primero cree una venta.</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>La venta no tiene artículos. No hay nada que añadir a pagos pendientes.</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Pago pendiente</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La función &lt;b&gt;Pagar después&lt;/b&gt; deja la venta actual como pago pendiente. Es muy útil cuando quiere dejar en espera el pago de un cliente pero atender al siguiente. También es útil en restaurantes y cafeterías donde el cliente pide primero y paga después. Puede dejar cada pedido como pago pendiente y abrirlo más tarde cuando el cliente esté listo para pagar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>Se produjo un error al crear el pago pendiente.</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>Referencia de pago</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>Pago_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>Esta venta ya no está pendiente: otra caja la ha recuperado.</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>Se produjo un error al recuperar el pago pendiente. Compruebe la conexión con la base de datos de ventas.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir en PDF</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>Cambie la configuración de la impresora del punto de venta en el diálogo de configuración. Puede cambiar a una impresora de escritorio o a una impresora de tickets. Actualmente está configurada para imprimir en un archivo PDF. Asegúrese de tener instalado Adobe Reader, necesario para ver el ticket en PDF. Puede abrir el diálogo de configuración con el botón Más o F1 y luego el botón Configuración.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Impresión secundaria en PDF</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>La impresora secundaria sirve para imprimir simultáneamente en otra impresora. Cada vez que imprime un ticket, según la configuración, se envía una segunda impresión a la impresora secundaria. Es útil en restaurantes para imprimir a la vez en la impresora de cocina. Cambie la configuración de la impresora secundaria del TPV en el diálogo de configuración. Puede cambiar a una impresora de escritorio o a una impresora de tickets. Actualmente está configurada para imprimir en un archivo PDF. Asegúrese de tener instalado Adobe Reader, necesario para ver el ticket en PDF. Puede abrir el diálogo de configuración con el botón Más o F1 y luego el botón Configuración.</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Dirección de impresión</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Configuración del ticket:&lt;/b&gt; Puede cambiar la configuración del ticket en el diálogo de configuración. Los valores predeterminados son para papel de 3 pulgadas o 76,2 mm. Puede que también tenga que cambiar la configuración de su impresora térmica. Asegúrese de elegir el modo de impresión de documento en la impresora térmica, y no la impresión página a página. Tillvane imprime el ticket como un documento. Abra el diálogo de configuración con el botón Más y luego la opción Configuración. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logotipo en el ticket:&lt;/b&gt; En el diálogo de configuración también puede indicar si se imprime el logotipo en el ticket pequeño y su tamaño.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Dirección de impresión del ticket:&lt;/b&gt; Puede cambiar la dirección de impresión en el diálogo de configuración, en Ticket pequeño. Puede elegir &lt;b&gt;Boca abajo&lt;/b&gt; o &lt;b&gt;Boca arriba&lt;/b&gt;. Su elección afecta a la impresión en la impresora de tickets y a cómo sale el ticket.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>Impresión PDF</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>El archivo %1 ya está abierto o bloqueado. Cierre este archivo PDF y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Correo al cliente: &lt;/b&gt; El sistema generará ahora un documento PDF con un nombre único. También abrirá el cliente de correo predeterminado de su equipo con un mensaje listo para enviar y este PDF adjunto. Esta función funciona con Microsoft Outlook y muchos otros clientes de correo. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Ubicación de los PDF generados: &lt;/b&gt; Por defecto, los documentos PDF se generan en el siguiente directorio.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>Ningún cliente seleccionado.</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>Primero inicie una nueva factura.</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>Primero inicie un nuevo ticket.</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>Generando archivo PDF...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>Iniciando cliente de correo...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>No se encontró la venta %1.</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>Se produjo un error al leer la venta. Compruebe la conexión con la base de datos de ventas.</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>No es una factura válida.</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>No es un ticket válido, sino una factura.</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>Factura pendiente abierta</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>Pago pendiente abierto</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>Factura abierta</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>Se ha abierto el ticket de venta.</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>No se encontró ningún producto con el código %1</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Introducir código</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código de producto</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>Ningún producto seleccionado. Selecciónelo escribiendo el nombre o introduciendo el código.</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>Otras cajas vendieron del mismo stock en el mismo momento, por lo que %1 no se añadió. Vuelva a introducirlo.</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>El precio de venta no puede ser inferior a 0.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>El descuento debe estar entre 0 y 100 %.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>El descuento debe estar entre 0 y el importe de la línea, %1 %2.</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>MODO DEVOLUCIÓN: los artículos introducidos ahora son reembolsos. Pulse F7 para terminarlo.</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>El modo devolución está desactivado: los artículos introducidos ahora se venden.</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>No se encontró existencia con el código %1</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>El código de existencia %1 no es válido.</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>La cantidad no es válida. Introduzca una cantidad numérica.</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>Las subunidades no son válidas. Introduzca un número de subunidades.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permiso</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>No tiene permiso para usar esta función. Póngase en contacto con el ADMINISTRADOR de Tillvane y solicite permisos de gestión de ventas.</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>No ha cambiado nada desde la última vez que se guardó.</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>El importe pagado es menor que el importe adeudado</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>Una línea necesita una cantidad: introduzca al menos un artículo o subartículo.</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>Una línea admite como máximo %1 unidades de %2.</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>Los precios y los importes de línea deben ser números inferiores a %1.</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>Las líneas guardadas de esta venta suman %1, no el total que se iba a guardar. Ahora se muestran las líneas guardadas: revíselas y guarde de nuevo.</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>REEMBOLSO %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>Página %1 de %2+ </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>Página de categorías %1 de %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>%1 no se ejecutó: cierre primero la ventana abierta.</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>El descuento es para el siguiente artículo que se introduzca; no cambia la línea seleccionada. Para cambiar esa línea, elimínela e introdúzcala de nuevo con el descuento.</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>Una línea contiene como máximo %1 subunidades.</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>Un precio escrito debe ser inferior a %1.</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>El clic no se ejecutó: cierre primero la ventana abierta.</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>La venta %1 está pagada y guardada: se puede imprimir su recibo, y el próximo artículo inicia una venta nueva.</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>La venta %1 está aparcada: el próximo artículo inicia una venta nueva.</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>La venta %1 sigue aparcada, así que no se hizo nada. Recupérela de los pagos pendientes para continuar con ella.</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>Tel.: 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>precio de venta</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>descuento</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>tipo impositivo</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>El stock %1 no se puede vender: %2 Corríjalo en el inventario.</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Backspace</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Borrar todo</translation>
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
        <translation>Calculadora</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>Información de la empresa o negocio</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>Dirección de la empresa</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Número de teléfono</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>Nombre o ID de la tienda</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ID del terminal</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>Imprimir los datos de la empresa en informes y facturas</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>Logotipo de la empresa</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>Ruta del logotipo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>Tamaño del logotipo</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>Imprimir el logotipo de la empresa en informes y facturas</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>Datos de envío para órdenes de compra</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Dirección de envío</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Número de contacto</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Seleccionar imagen del producto</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Archivos de imagen (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>Base de datos de ventas</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>Nombre de la base de datos de ventas</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>Número de serie inicial de tickets o facturas</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>El número de serie de los tickets o facturas empezará a partir de este número.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Nombre de la base de datos</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>El nombre de la base de datos está vacío. Introduzca un nombre para la base de datos de ventas.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>Introduzca un valor numérico válido mayor que cero para el número de serie.</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>Introduzca un valor numérico mayor que cero para el número de serie.</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>Símbolo de moneda</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>Decimales de la moneda (dígitos tras el separador decimal)</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>Decimales de los importes finales en el punto de venta  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>Los importes finales se redondearán en el punto de venta según este ajuste</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>Separador decimal y de miles</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>Seleccionar formato de idioma</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>El separador decimal y el de miles varían según el idioma y el país. Seleccione en la lista siguiente el formato de idioma para los importes y las cantidades.</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>EL IMPORTE DE EJEMPLO 12345678.32 SE MOSTRARÁ COMO %1 </translation>
    </message>
    <message>
        <source>AnyLanguage</source>
        <translation>Cualquier idioma</translation>
    </message>
    <message>
        <source>English/UnitedStates</source>
        <translation>Inglés/Estados Unidos</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abjasio</translation>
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
        <translation>Afrikáans</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanés</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amárico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenio</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Asamés</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Aimara</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaiyano</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Baskir</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Euskera</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Bengalí</translation>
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
        <translation>Bretón</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmano</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Bielorruso</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Jemer</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalán</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chino</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croata</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Checo</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danés</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandés</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonio</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Feroés</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Fiyiano</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finés</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <source>WesternFrisian</source>
        <translation>Frisón occidental</translation>
    </message>
    <message>
        <source>Gaelic</source>
        <translation>Gaélico</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Gallego</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Greenlandic</source>
        <translation>Groenlandés</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>Guaraní</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Guyaratí</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Hausa</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebreo</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Húngaro</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandés</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesio</translation>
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
        <translation>Iñupiaq</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandés</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonés</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanés</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Canarés</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>Cachemir</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Kazajo</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Kirguís</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Kurdo</translation>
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
        <translation>Latín</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letón</translation>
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
        <translation>Macedonio</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malgache</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malayo</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malayalam</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltés</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>Maorí</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Maratí</translation>
    </message>
    <message>
        <source>Marshallese</source>
        <translation>Marshalés</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Mongol</translation>
    </message>
    <message>
        <source>NauruLanguage</source>
        <translation>Nauruano</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepalí</translation>
    </message>
    <message>
        <source>NorwegianBokmal</source>
        <translation>Noruego bokmal</translation>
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
        <translation>Pastún</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polaco</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portugués</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Panyabí</translation>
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
        <translation>Rumano</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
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
        <translation>Sánscrito</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Serbio</translation>
    </message>
    <message>
        <source>Ossetic</source>
        <translation>Osético</translation>
    </message>
    <message>
        <source>SouthernSotho</source>
        <translation>Sotho del sur</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>Setsuana</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>Shona</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Sindi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Cingalés</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Suazi</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Eslovaco</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Esloveno</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somalí</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Sundanés</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Suajili</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Sardo</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Tayiko</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tamil</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Tártaro</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Telugu</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetano</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigriña</translation>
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
        <translation>Turcomano</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Tahitiano</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Uigur</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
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
        <translation>Galés</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>Wólof</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Xhosa</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Yidis</translation>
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
        <translation>Zulú</translation>
    </message>
    <message>
        <source>NorwegianNynorsk</source>
        <translation>Noruego nynorsk</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnio</translation>
    </message>
    <message>
        <source>Divehi</source>
        <translation>Divehi</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manés</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Córnico</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Akan</translation>
    </message>
    <message>
        <source>Konkani</source>
        <translation>Konkaní</translation>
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
        <translation>Siríaco</translation>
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
        <translation>Tigré</translation>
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
        <translation>Wolayta</translation>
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
        <translation>Filipino</translation>
    </message>
    <message>
        <source>SwissGerman</source>
        <translation>Alemán suizo</translation>
    </message>
    <message>
        <source>SichuanYi</source>
        <translation>Yi de Sichuán</translation>
    </message>
    <message>
        <source>Kpelle</source>
        <translation>Kpelle</translation>
    </message>
    <message>
        <source>LowGerman</source>
        <translation>Bajo alemán</translation>
    </message>
    <message>
        <source>SouthNdebele</source>
        <translation>Ndebele del sur</translation>
    </message>
    <message>
        <source>NorthernSotho</source>
        <translation>Sotho del norte</translation>
    </message>
    <message>
        <source>NorthernSami</source>
        <translation>Sami septentrional</translation>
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
        <translation>Fula</translation>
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
        <translation>Ndebele del norte</translation>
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
        <translation>Cabileño</translation>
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
        <translation>Cheroqui</translation>
    </message>
    <message>
        <source>Morisyen</source>
        <translation>Criollo mauriciano</translation>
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
        <translation>Criollo caboverdiano</translation>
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
        <translation>Masái</translation>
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
        <translation>Tamazight del Atlas Central</translation>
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
        <translation>Ávaro</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Chamorro</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Checheno</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Eslavo eclesiástico</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Chuvasio</translation>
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
        <translation>Kuanyama</translation>
    </message>
    <message>
        <source>Limburgish</source>
        <translation>Limburgués</translation>
    </message>
    <message>
        <source>LubaKatanga</source>
        <translation>Luba-katanga</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburgués</translation>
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
        <translation>Valón</translation>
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
        <translation>Jola-fonyi</translation>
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
        <translation>Sakha</translation>
    </message>
    <message>
        <source>Sangu</source>
        <translation>Sangu</translation>
    </message>
    <message>
        <source>CongoSwahili</source>
        <translation>Suajili del Congo</translation>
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
        <translation>Avéstico</translation>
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
        <translation>Aragonés</translation>
    </message>
    <message>
        <source>Akkadian</source>
        <translation>Acadio</translation>
    </message>
    <message>
        <source>AncientEgyptian</source>
        <translation>Egipcio antiguo</translation>
    </message>
    <message>
        <source>AncientGreek</source>
        <translation>Griego antiguo</translation>
    </message>
    <message>
        <source>Aramaic</source>
        <translation>Arameo</translation>
    </message>
    <message>
        <source>Balinese</source>
        <translation>Balinés</translation>
    </message>
    <message>
        <source>Bamun</source>
        <translation>Bamún</translation>
    </message>
    <message>
        <source>BatakToba</source>
        <translation>Batak toba</translation>
    </message>
    <message>
        <source>Buginese</source>
        <translation>Buginés</translation>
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
        <translation>Mandeo clásico</translation>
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
        <translation>Cham oriental</translation>
    </message>
    <message>
        <source>EasternKayah</source>
        <translation>Kayah oriental</translation>
    </message>
    <message>
        <source>Etruscan</source>
        <translation>Etrusco</translation>
    </message>
    <message>
        <source>Gothic</source>
        <translation>Gótico</translation>
    </message>
    <message>
        <source>Hanunoo</source>
        <translation>Hanunoo</translation>
    </message>
    <message>
        <source>Ingush</source>
        <translation>Ingusetio</translation>
    </message>
    <message>
        <source>LargeFloweryMiao</source>
        <translation>Miao de flores grandes</translation>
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
        <translation>Mandinga</translation>
    </message>
    <message>
        <source>Manipuri</source>
        <translation>Manipurí</translation>
    </message>
    <message>
        <source>Meroitic</source>
        <translation>Meroítico</translation>
    </message>
    <message>
        <source>NorthernThai</source>
        <translation>Tailandés del norte</translation>
    </message>
    <message>
        <source>OldIrish</source>
        <translation>Irlandés antiguo</translation>
    </message>
    <message>
        <source>OldNorse</source>
        <translation>Nórdico antiguo</translation>
    </message>
    <message>
        <source>OldPersian</source>
        <translation>Persa antiguo</translation>
    </message>
    <message>
        <source>OldTurkish</source>
        <translation>Turco antiguo</translation>
    </message>
    <message>
        <source>Pahlavi</source>
        <translation>Pahlavi</translation>
    </message>
    <message>
        <source>Parthian</source>
        <translation>Parto</translation>
    </message>
    <message>
        <source>Phoenician</source>
        <translation>Fenicio</translation>
    </message>
    <message>
        <source>PrakritLanguage</source>
        <translation>Prácrito</translation>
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
        <translation>Ugarítico</translation>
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
        <translation>Tamazight marroquí estándar</translation>
    </message>
    <message>
        <source>Sub currency digits must be a whole number of 1 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>Los decimales de la moneda deben ser un número entero de 1 o más, como 2; «%1» no lo es.</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>Los decimales de los importes finales deben ser un número entero de 0 o más, como 2; «%1» no lo es.</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Configuración de moneda</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos; no es un nombre de base de datos válido. Un nombre de base de datos tiene de 1 a 64 caracteres entre las letras A a Z y a a z, los dígitos 0 a 9 y &apos;_&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>No se puede conectar a &apos;%1&apos;</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> Asegúrese de que el servidor MySql está en marcha. Seleccione una base de datos válida para esta versión o cree una nueva.</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>El primer número de ticket &apos;%1&apos; no es válido. Introduzca un número entero solo con dígitos, no mayor que %2.</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>No se pudo leer el script de creación de la base de datos.</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>Actualización de la base de datos de ventas</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>La base de datos de ventas activa se ha actualizado correctamente.</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>Actualización de la base de datos</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>La base de datos de inventario seleccionada se actualizará a la última versión; esto puede tardar varios minutos según su tamaño.</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>La base de datos de ventas seleccionada se actualizará a la última versión; esto puede tardar varios minutos según su tamaño.</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>Actualización de la base de datos principal</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>Su base de datos principal de inventario se ha actualizado correctamente. Esta versión incluye una nueva función: puede definir las preguntas de seguridad del usuario ADMINISTRATOR en el diálogo Usuarios. Le ayudarán a iniciar sesión si olvida la contraseña. Defina ahora las preguntas de seguridad.</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>Su base de datos principal de inventario se ha actualizado correctamente. Hemos añadido el campo de estado de pago a la orden de compra. Revise sus órdenes de compra y actualice los campos de estado de pago e importe pagado. </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>Las contraseñas de estos usuarios no pudieron conservarse: %1. No pueden iniciar sesión hasta que un usuario ADMINISTRATOR les asigne una contraseña nueva en el diálogo Usuarios. La contraseña de un usuario ADMINISTRATOR puede fijarla en la pantalla de inicio de sesión (&quot;Fijar contraseña de administrador...&quot;) quien escriba un inicio de sesión del servidor de bases de datos que pueda escribir en esta base de datos.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos; no es una base de datos válida para esta versión. Seleccione una base de datos válida para esta versión o cree una nueva.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>El servidor de base de datos está en marcha, pero rechazó &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>La base de datos ya no está en la versión %1: puede que otro programa la haya actualizado mientras tanto.</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>Las categorías y los tipos impositivos de las líneas vendidas se leen de la base de datos de inventario de sus productos.</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>Elija como activa la base de datos de inventario a la que pertenecen estas ventas y luego vuelva a abrir esta base de datos de ventas.</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>No hay ninguna base de datos de inventario elegida.</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>El servidor no contiene ninguna base de datos de inventario &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>La base de datos de inventario &apos;%1&apos; no contiene ninguno de los productos vendidos.</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>Actualizando la base de datos &apos;%1&apos;: paso %2 de %3, de %4 a %5. Espere, por favor...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>La base de datos se está actualizando.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>No se pudo actualizar la base de datos &apos;%1&apos;: el paso %2 de %3, de %4 a %5, falló: %6

La base de datos se queda en la versión %4 y no puede usarla esta versión del programa. Nada del paso fallido cuenta: se ejecuta de nuevo desde el principio la próxima vez que se abra la base de datos.</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>No se pudo cifrar (hash) una contraseña.</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>Ventas guardadas sin hora: %1. Ahora llevan la hora %2, fuera de todo periodo que piden los informes, como antes.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 y %2 más</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>Usuarios cuyo rol esta versión no conocía: %1. Cada uno de esos roles se conserva con su propio nombre y no puede usar ningún módulo: sus usuarios pueden iniciar sesión, pero no pueden usar nada hasta que un usuario ADMINISTRATOR asigne al rol sus módulos en Administrar roles. Los roles y sus usuarios: %2.</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>Órdenes de compra cuyo estado esta versión no conocía: %1. Ahora son borradores, que no cambian ninguna existencia: revíselas y fije su estado. Las órdenes y sus estados anteriores: %2.</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>Ningún precio sin impuestos da %1 con impuestos al %2 %: se cobrará %3.</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>No se preparó ningún correo: la dirección o el asunto contiene un salto de línea. Corrija la dirección de correo.</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>Ningún programa de correo abrió el correo electrónico. Su borrador, con el PDF adjunto, se escribió en %1: ábralo con su programa de correo.</translation>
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
        <translation>No volver a mostrar este mensaje      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>GESTIÓN DE GASTOS</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Añadir nuevo...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Ocultar o mostrar búsqueda</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>Fecha del gasto   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activar la ordenación de la tabla</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>IMPORTE</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPCIÓN</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Eliminar gasto</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>¿Seguro que desea eliminar %1 gasto(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>No se pudieron eliminar %1 de los %2 gastos seleccionados.</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>INFORME DE GASTOS</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>Un gasto no puede ser negativo: introduzca el importe gastado, 0 o más.</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>Un gasto debe ser inferior a %1.</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>Configuración regional</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>Delimitador de datos para importar y exportar</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>Delimitador de datos de archivos CSV</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>Escalado (tamaño del texto y demás elementos de la interfaz)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>Tema de visualización</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema oscuro</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Tema claro</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>Sin tema</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>Modo de subartículos</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>Active esta opción si quiere vender y gestionar subcantidades. Este modo es útil para vender en fracciones. Por ejemplo, 500g de un paquete de 1000g, o una botella de un pack de seis.</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>Activar modo de subartículos     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> ¿Qué es esto? </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>Búsqueda con autocompletado</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>Las coincidencias empiezan por el término buscado</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>Las coincidencias contienen el término buscado</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 horas</translation>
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
        <translation>Cambio de idioma</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Se ha cambiado el idioma.  Para que los cambios surtan efecto, Tillvane se reiniciará ahora. Pulse Sí para reiniciar automáticamente o No para reiniciar manualmente más tarde.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Escalado</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Se ha cambiado el modo de escalado. Para que los cambios surtan efecto, Tillvane se reiniciará ahora. Pulse Sí para reiniciar automáticamente o No para reiniciar manualmente más tarde.</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Se ha cambiado el factor de escala. Para que los cambios surtan efecto, Tillvane se reiniciará ahora. Pulse Sí para reiniciar automáticamente o No para reiniciar manualmente más tarde.</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>Ayuda sobre subartículos</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Este modo es útil cuando necesita un control preciso de las cantidades vendidas. Actívelo si quiere vender subcantidades.&lt;/p&gt; &lt;p&gt;Por ejemplo, si añade un pack de 12 botellas de refresco como producto y quiere vender tanto botellas sueltas como el pack de 12. Si este modo está  activado, el precio de una botella se calculará automáticamente y el sistema le permitirá introducir el número de botellas como subcantidad. &lt;/p&gt; &lt;p&gt;Otro ejemplo son los artículos cuyo precio se calcula por peso. Puede introducir el  precio de 1Kg de azúcar en el sistema. Si este modo está activado, el sistema calculará automáticamente el precio del azúcar en  gramos.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Usuario actual&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Nombre de la empresa&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ID de la tienda&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Símbolo de moneda&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Nombre del impuesto&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ID del terminal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>Resumen de inventario</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total de proveedores&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total de productos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total de artículos en inventario&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Valor de compra del inventario&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total de clientes&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total de órdenes de compra&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>Resumen de ventas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Ventas de hoy&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Ventas de ayer&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Ventas de los últimos 7 días&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Acceso rápido</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>Añadir productos</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>Añadir inventario</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Proveedores</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>NO DEFINIDO</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NO DISPONIBLE</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>Permiso del módulo</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>No tiene permiso para ver los informes del sistema. Póngase en contacto con el ADMINISTRADOR de Tillvane y solicite permisos de gestión de informes.</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>Opciones de exportación de inventario</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>Indique si desea exportar los precios de compra y venta con o sin impuestos</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Precio de compra</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>Con impuestos</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Sin impuestos</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>Indique si desea exportar los precios de compra y venta con o sin %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Con %1</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Sin %1</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>IMPORTACIÓN Y ACTUALIZACIÓN DE PRODUCTOS, INVENTARIO O STOCK</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>PASO 1                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>Genere una plantilla CSV (separada por comas) o un archivo de ejemplo con los siguientes botones.</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>Generar archivo CSV de importación de ejemplo</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>Generar plantilla de importación/actualización</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>PASO 2</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>Abra la plantilla generada en el PASO 1 en Excel o en otro programa de su elección. Complete la información y guárdela como archivo CSV (texto sin formato). También debería poder abrir este archivo en el Bloc de notas u otro editor de texto. Tenga en cuenta que solo dos columnas son obligatorias: categoría y nombre del producto. Complete el resto de la información según sus necesidades. Si ya existen productos y stocks con el código de producto y el código de stock indicados, se actualizarán. En caso contrario, se añadirán productos y stocks nuevos.</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>PASO 3</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>Abra el archivo guardado en el PASO 2 con el botón Importar. Todos los datos se añadirán o actualizarán</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>Importar archivo CSV</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>Abrir configuración del delimitador CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>Formato del archivo de importación</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta utilidad sirve para importar datos existentes de una hoja de cálculo en formato &lt;b&gt;CSV&lt;/b&gt; y actualizar los datos de productos e inventario.&lt;/p&gt;&lt;p&gt;Introduzca los datos en el archivo según sus necesidades y lo que tenga disponible. Solo dos campos son obligatorios: &lt;b&gt;categoría&lt;/b&gt; y &lt;b&gt;nombre del producto&lt;/b&gt;. Si no se indica código de producto, se asignará uno nuevo automáticamente; lo mismo ocurre con el código de stock. Si no se indica código de stock, se generará uno nuevo y se asignará al stock. Si se indica el código (de producto y de stock) y ya existe en el sistema, se actualizarán los datos existentes del producto y del stock.&lt;/p&gt;&lt;p&gt;Para los precios de venta y de compra hay dos columnas. Una es para precios &lt;b&gt;incluido %1&lt;/b&gt; y la otra para precios &lt;b&gt;con %1&lt;/b&gt;. No es necesario rellenar ambas columnas. Rellene la columna de precios con %1 o sin %1, la que tenga disponible y se ajuste a sus necesidades, y deje la otra vacía.&lt;/p&gt;&lt;p&gt;En la columna &lt;b&gt;artículo de servicio&lt;/b&gt;, introduzca y o n; lo mismo en la columna &lt;b&gt;imprimir nombre de unidad&lt;/b&gt; si quiere imprimir el nombre de la unidad del producto en los tickets.&lt;/p&gt;&lt;p&gt;El sistema completará el resto de la información con valores predeterminados. También puede generar un archivo CSV de ejemplo con algunos datos y probar la utilidad de importación.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>Importar inventario</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Archivos de datos (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>No se pudo abrir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Importación iniciada. Espere, por favor...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Un lector de códigos de barras en la caja lee el &lt;b&gt;código de stock&lt;/b&gt;: ponga el código de barras impreso en la mercancía (su EAN o UPC) en la columna &lt;b&gt;código de stock&lt;/b&gt;. Un código de producto escaneado en la caja no encuentra ningún artículo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Los números se escriben como los escribe la exportación: con &lt;b&gt;%1&lt;/b&gt; como separador decimal y sin separadores de miles, por ejemplo &lt;b&gt;%2&lt;/b&gt;. Una línea con un número en cualquier otra forma se rechaza y se anota en el registro. Un valor que contiene el delimitador, una comilla o un salto de línea se pone entre comillas dobles, y cada comilla dentro de él se duplica.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;CSV significa &lt;b&gt;valores separados por comas&lt;/b&gt;; normalmente la coma(,) actúa como delimitador. En Tillvane puede elegir la coma(,), el punto y coma (;) o el (Tabulador) como  delimitador. Se puede cambiar en el diálogo de configuración, en la configuración general. &lt;/p&gt; &lt;p&gt;Según su configuración actual, el delimitador es &lt;b&gt;%1&lt;/b&gt; . Esto significa que su archivo de importación debe tener los valores separados por el delimitador &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;El número de columnas del archivo CSV depende de si ha activado el &lt;b&gt;Modo de subartículos&lt;/b&gt; en la página general del diálogo de configuración. Según su selección actual,  el archivo CSV debe tener &lt;b&gt;%3&lt;/b&gt; columnas; también se lee un archivo de %4 columnas, escrito por una caja con el otro ajuste. Asegúrese de que su archivo cumple estas reglas; de lo contrario, las líneas que no las cumplan se rechazan y se anotan en el registro. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>Gestionar inventario</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>GESTIÓN DE INVENTARIO</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Ocultar o mostrar búsqueda</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Código de stock</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código de producto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Número de lote</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>Fecha de caducidad    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activar la ordenación de la tabla</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Mostrar imagen</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Añadir nuevo...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>Mover...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  Generar códigos de barras  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Caducidad</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Ubicación de almacenamiento</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Subcantidad</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>Coste unitario de compra</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Precio de venta sin %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Nivel de reposición</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Cantidad de reposición</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>SELECCIONE UNA FILA Y HAGA DOBLE CLIC O PULSE EL BOTÓN SELECCIONAR.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Editar artículo</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>No hay ningún artículo seleccionado. Selecciónelo en la tabla superior</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar artículo</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>Eliminar artículo de inventario</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>¿Seguro que desea eliminar %1 artículo(s) de stock seleccionado(s)?</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>No se pudieron eliminar %1 de los artículos de stock seleccionados.</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NO ENCONTRADO</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Ocultar o mostrar columnas</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ocultar o mostrar columnas&lt;/b&gt; Si hace clic con el botón derecho en cualquier parte de la tabla, aparecerá un menú contextual. Con él puede ocultar o mostrar columnas fácilmente para ver mejor los datos&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>INFORME DE INVENTARIO</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>BUSCAR STOCK</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 debe ser un número entero de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1 debe ser un número entero de %2 o más.</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>Las etiquetas no caben a lo ancho de la página: %1 columnas de %2 píxeles necesitan %3 píxeles y la página mide %4 píxeles de ancho.</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>Las etiquetas no caben a lo alto de la página: %1 filas de %2 píxeles necesitan %3 píxeles y la página mide %4 píxeles de alto.</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Ancho del código de barras</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Alto del código de barras</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Espaciado de códigos de barras</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Cantidad por código</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Filas por página</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Columnas por página</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%1 códigos de %2 etiquetas cada uno suman %3 etiquetas; como máximo se pueden imprimir %4 a la vez.</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>El alto del código de barras debe ser mayor que %1 para dejar sitio al símbolo bajo las líneas de nombre y precio.</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>Ocultar y mostrar columnas...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Marque todas las columnas que desea mostrar</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Ocultar/mostrar columnas</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Mostrar imagen</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>Servidor MySQL</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>Configuración de conexión...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Introduzca el nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduzca la contraseña</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;¿Olvidó la contraseña?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>Cambiar base de datos principal de inventario...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Ayuda...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;Con el botón de la izquierda puede cambiar la base de datos principal de inventario que está activa. La base de datos de inventario es la base principal con la que se verifican sus credenciales. Al pulsar el botón de la izquierda se mostrará otro diálogo. Podrá seleccionar otra base de datos de inventario de Tillvane existente en su servidor de base de datos, en su PC local, en otro PC de la red o incluso en la nube..&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>Recuperación de contraseña</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>Introduzca su nombre de usuario</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>Este usuario no existe en el sistema.</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>Póngase en contacto con el usuario ADMINISTRATOR de Tillvane para restablecer su contraseña. Solo el usuario ADMINISTRATOR tiene privilegios para cambiar o restablecer la contraseña de los usuarios.</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>Se le pedirá que responda a las preguntas de seguridad que definió al crear el usuario. Si la verificación es correcta, iniciará sesión en el sistema.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>Introduzca un nombre de usuario y una contraseña válidos</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>Error al iniciar sesión. Inténtelo de nuevo</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>No se pueden leer los usuarios de la base de datos de inventario. Compruebe el servidor de base de datos</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>Fijar contraseña de administrador...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>Fijar contraseña de administrador</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>El nombre de usuario del ADMINISTRATOR y, dos veces, la contraseña nueva.</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Nombre de inicio de sesión</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Repetir contraseña</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>Fijar la contraseña de un usuario ADMINISTRATOR requiere un inicio de sesión del servidor de bases de datos que pueda escribir en la base de datos de inventario.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>No se han proporcionado datos. Introduzca datos válidos.</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>La contraseña no coincide con &apos;Repetir contraseña&apos;. Compruebe el valor.</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>La contraseña nueva está fijada. Inicie sesión con ella.</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>La base de datos de inventario no tiene ningún usuario ADMINISTRATOR con ese nombre. No se cambió nada.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>Este inicio de sesión del servidor de bases de datos no puede escribir en la base de datos de inventario. No se cambió nada.</translation>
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
        <translation>&amp;Usuario</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>&amp;Productos</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>Co&amp;mpras</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>&amp;Ventas</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventario</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>&amp;Gastos</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>Barra de herramientas principal</translation>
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
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventario</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Gastos</translation>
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
        <translation>Panel de navegación</translation>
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
        <translation>Punto de venta</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Gestión de productos</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>Gestión de inventario</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>Gestión de compras</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>Gestión de ventas</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>Gestión de gastos</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>Base de datos de inventario

ESTADO : INACTIVA</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>Base de datos de ventas

ESTADO : INACTIVA</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>&amp;Iniciar sesión...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>&amp;Cerrar sesión</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Inicio</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>Gestionar &amp;usuarios...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>Gestionar &amp;roles...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>&amp;Abrir TPV...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>Abrir TPV</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>&amp;Gestionar productos</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>&amp;Añadir nuevo producto...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>&amp;Gestionar compras</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>&amp;Añadir nueva orden de compra</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>Gestionar ventas</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>&amp;Gestionar inventario</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>&amp;Añadir nuevo lote...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>&amp;Importar inventario...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>&amp;Exportar inventario...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>Gestionar &amp;gastos...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>&amp;Añadir gasto</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>Gestión de &amp;informes</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Generador de códigos de barras</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>Gestionar &amp;categorías...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>Gestionar &amp;proveedores...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>Gestionar clien&amp;tes...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Configuración...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Copia de seguridad...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>&amp;Bases de datos...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>Servidor &amp;MySQL...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>Configuración de pago &amp;rápido...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>&amp;Ocultar navegador</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>&amp;Mostrar navegador</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>Tema &amp;claro</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>Tema &amp;oscuro</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>&amp;Sin tema</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>&amp;Soporte...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>&amp;Manual de usuario...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>&amp;Tutoriales...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>Acerca de &amp;Tillvane...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>Inicializando configuración...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Iniciar/cerrar sesión</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>No hay ninguna base de datos de inventario activa. Cree una base de datos nueva o seleccione una existente en la opción &quot;Bases de datos&quot;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;El inicio de sesión está desactivado porque no existe ningún usuario &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt;. Añada un usuario &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; en el diálogo &lt;b&gt;Usuarios&lt;/b&gt; para activar esta función.</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>Base de datos de inventario

ESTADO : ACTIVA</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>Base de datos de ventas

ESTADO : ACTIVA</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>Cambiar &amp;base de datos...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>Elegir otra base de datos de inventario con el inicio de sesión del servidor de bases de datos</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>La configuración de este equipo empieza de cero, pero el servidor de bases de datos contiene las bases de datos de una tienda. La configuración del primer inicio requiere un inicio de sesión del servidor de bases de datos; sin él, inicie sesión como usuario de la tienda.</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>Primer inicio</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>Bienvenido a Tillvane Network. Este es su primer inicio en este equipo.

La configuración se abre ahora en la página del servidor de bases de datos: introduzca la dirección y el inicio de sesión del servidor (Conexión al servidor...), y luego cree o elija las bases de datos de inventario y de ventas (Administrar bases de datos...). El resto de la configuración puede esperar.

Después, el programa pide su primer usuario ADMINISTRATOR, que luego inicia sesión.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>No hay ninguna base de datos de inventario elegida en este equipo, y el servidor de bases de datos %1, puerto %2 no está accesible. Asegúrese de que funciona, o corrija la configuración de conexión.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>No hay ninguna base de datos de inventario elegida en este equipo, y el servidor de bases de datos contiene las bases de datos de una tienda. Elija la base de datos de inventario con el inicio de sesión del servidor de bases de datos.</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>Esta base de datos de inventario acaba de recibir su primer usuario ADMINISTRATOR: el programa se abre cuando ese ADMINISTRATOR haya iniciado sesión una vez.</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>La base de datos de inventario %1 no tiene ningún usuario ADMINISTRATOR, pero contiene los datos de una tienda o el servidor de bases de datos contiene otras bases de datos de inventario. Crear su primer usuario ADMINISTRATOR requiere un inicio de sesión del servidor de bases de datos que pueda escribir en ella; &quot;Cambiar base de datos...&quot; en el menú Usuario elige otra.</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>Gestionar categorías</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>&amp;Guardar como PDF</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xportar</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>Categorías de productos</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>Categorías de gastos</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>CATEGORÍAS DE PRODUCTOS</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>CATEGORÍAS DE GASTOS</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>No se pudo añadir la categoría.</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>No se pudo cambiar el nombre de la categoría.</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>No se pudo eliminar la categoría.</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>La categoría no se puede eliminar porque existen registros de esta categoría en el sistema</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>La categoría ya existe en el sistema</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 es demasiado largo: como máximo %2 caracteres.</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>Gestionar clientes</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Filtrar por nombre, dirección, correo o contacto</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Filtrar resultados</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activar la ordenación de la tabla</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>El nombre</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>La dirección</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>El correo electrónico</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>El número de contacto</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>No se pudo importar %n línea.</numerusform>
            <numerusform>No se pudieron importar %n líneas.</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>HAGA DOBLE CLIC EN UNA FILA O USE EL BOTÓN SELECCIONAR</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Número de contacto</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>No se pudo añadir el cliente.</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>No se pudo actualizar el cliente.</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>No se pudo eliminar el cliente.</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>INFORME DE CLIENTES</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Importación de clientes</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;En el siguiente paso se le pedirá el archivo CSV con los datos de clientes. Este archivo debe tener exactamente el mismo formato que genera la función de exportación de datos de clientes. Puede usarlo para actualizar los datos de clientes existentes o añadir clientes nuevos al sistema.&lt;p&gt; &lt;p&gt;&lt;b&gt;Plantilla de importación:&lt;/b&gt; Para generar una plantilla de importación, exporte primero los datos de clientes a un archivo CSV. Se usará el mismo formato para importar los datos de clientes.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Archivos de datos (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Importación iniciada. Espere, por favor...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>Procesando registro %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Línea no válida en el índice %1</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Importar/actualizar</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>Líneas después del encabezado: %1.</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>Crear bases de datos</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>Base de datos de inventario activa</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>No se ha seleccionado ninguna base de datos de inventario</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>Seleccionar base de datos de inventario existente</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>Crear nueva base de datos de inventario</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>Base de datos de inventario </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>Base de datos de ventas activa</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>No se ha seleccionado ninguna base de datos de ventas</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>Seleccionar base de datos de ventas existente</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>Crear nueva base de datos de ventas</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    Base de datos de ventas     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>Servidor MySql...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>Un nombre de base de datos solo puede contener las letras A a Z y a a z, los dígitos 0 a 9 y el guion bajo, y como máximo 64 caracteres.</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>Cambiar base de datos</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>No hay base de datos de ventas activa</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>No hay base de datos de inventario activa</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En este diálogo puede crear nuevas bases de datos de &lt;b&gt;inventario&lt;/b&gt; y de &lt;b&gt;ventas&lt;/b&gt;, o elegir las existentes en las listas.&lt;/p&gt;&lt;p&gt;Varios ordenadores y tabletas con Tillvane Network pueden compartir un servidor MySQL y trabajar con las mismas bases de datos.&lt;/p&gt;&lt;p&gt;El servidor MySQL es gratuito. Puede ejecutarse en este ordenador, en un ordenador dedicado de su red o en la nube.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>Base de datos de inventario</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Parece que no es una base de datos de inventario válida para esta versión. Seleccione una base de datos de la lista y asegúrese de que el servidor MySql está en marcha.</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>Base de datos de ventas</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Parece que no es una base de datos de ventas válida para esta versión. Seleccione una base de datos de la lista y asegúrese de que el servidor MySql está en marcha.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>No se puede conectar al servidor MySql.</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Nombre de la base de datos</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>Nombre de la base de datos de inventario</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>Nueva base de datos de inventario abierta correctamente</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>Nueva base de datos de ventas abierta correctamente</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>El inicio de sesión del servidor de base de datos introducido para esta opción no puede escribir en la base de datos de inventario %1 (sus productos, stock y usuarios). No se ha elegido.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>El servidor de base de datos está en marcha, pero rechazó el inicio de sesión de este equipo: %1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>Gestionar roles</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>Definir permisos...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>PUNTO DE VENTA</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>GESTIÓN DE PRODUCTOS</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>GESTIÓN DE INVENTARIO</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>GESTIÓN DE VENTAS</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>GESTIÓN DE COMPRAS</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>GESTIÓN DE GASTOS</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>GESTIÓN DE ROLES</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>GESTIÓN DE CATEGORÍAS</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>GESTIÓN DE INFORMES</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>GESTIÓN DE CLIENTES</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>GESTIÓN DE PROVEEDORES</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>GESTIÓN DE USUARIOS</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>GESTIÓN DE BASES DE DATOS</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>CONFIGURACIÓN</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>GENERADOR DE CÓDIGOS DE BARRAS</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>COPIA DE SEGURIDAD</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>RESUMEN DE VENTAS &amp; INVENTARIO</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Roles</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>El rol ya existe en el sistema</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>No hay ningún rol seleccionado. Seleccione primero un rol.</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>Este rol no se puede añadir al sistema.</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>Actualizar rol</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>Es un rol del sistema y no se puede editar.</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>Este rol no se puede actualizar.</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>Eliminar rol</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>Es un rol del sistema y no se puede eliminar.</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>El rol no se puede eliminar porque hay usuarios con este rol en el sistema</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>Este rol no se puede eliminar.</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>Definir permisos</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>Es un rol del sistema y tiene acceso a todos los módulos.</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>Marque todos los módulos permitidos para este rol</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>Permisos de módulos</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>No se pueden guardar los permisos de este rol.</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>Nombre del rol</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>Gestionar usuarios</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Nombre de inicio de sesión</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Repetir contraseña</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rol</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>Editar preguntas de recuperación de contraseña...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>Gestión de roles y permisos...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>La contraseña no coincide con &apos;Repetir contraseña&apos;. Compruebe el valor.</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>Anote su contraseña. En el próximo INICIO DE SESIÓN tendrá que introducir esta contraseña. Defina también las preguntas y respuestas de recuperación de contraseña para este usuario.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>No se han proporcionado datos. Introduzca datos válidos.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>Este usuario ya existe en el sistema. Elija otro nombre de usuario.</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>No se puede añadir este usuario al sistema</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Rol de usuario</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Puede cambiar los permisos asignados a este rol con el botón &lt;b&gt;&apos;Gestión de roles &amp; permisos&apos;&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;Este usuario solo tendrá acceso a los módulos permitidos para su rol. Los usuarios con el rol &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt;, o cualquier otro usuario con permiso de gestión de roles, pueden cambiar los permisos. &lt;/p&gt;&lt;p&gt;Defina también las preguntas y respuestas de recuperación de contraseña del usuario ADMINISTRATOR. Si olvida la contraseña del usuario ADMINISTRATOR, podrá restablecerla. Para todos los demás usuarios, el usuario ADMINISTRATOR puede restablecer sus contraseñas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Actualizar usuario</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;Seleccione primero un usuario de la tabla y luego actualice los datos.&lt;/p&gt;&lt;p&gt;Si no quiere cambiar la contraseña del usuario seleccionado, déjela vacía. Si quiere cambiar la contraseña de un usuario existente, introduzca también la nueva contraseña.&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>No se han proporcionado datos. Introduzca datos válidos. Si no quiere cambiar la contraseña, déjela vacía.</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>Este usuario ya existe en el sistema. Elija otro.</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>No se puede actualizar este usuario</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Eliminar usuario</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>¿Seguro que desea eliminar este usuario del sistema?</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>Usuario eliminado del sistema.</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>No se puede eliminar este usuario del sistema.</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>Preguntas de recuperación</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>Seleccione primero el usuario en la tabla superior. El  usuario debe ser de tipo ADMINISTRATOR. Solo se pueden definir preguntas de recuperación para usuarios de tipo ADMINISTRATOR, mientras que el usuario de tipo ADMINISTRATOR puede definir la contraseña de todos los demás usuarios.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Inicie sesión ahora como este usuario ADMINISTRATOR.&lt;/p&gt;&lt;p&gt;Después, fije las preguntas y respuestas de recuperación de contraseña de este usuario en &lt;b&gt;Usuarios&lt;/b&gt;: seleccione el usuario y pulse &lt;b&gt;&apos;Editar preguntas de recuperación de contraseña...&apos;&lt;/b&gt;. Si olvida la contraseña del usuario ADMINISTRATOR, podrá restablecerla. Para todos los demás usuarios, el usuario ADMINISTRATOR puede restablecer sus contraseñas.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>Este es el último usuario ADMINISTRATOR: conserva el rol ADMINISTRATOR, o nadie podría ya gestionar los usuarios. Dé primero el rol ADMINISTRATOR a otro usuario.</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>Este es el último usuario ADMINISTRATOR, y no se elimina: nadie podría ya gestionar los usuarios. Dé primero el rol ADMINISTRATOR a otro usuario.</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>Gestionar proveedores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Filtrar por nombre, dirección, correo o contacto</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Filtrar resultados</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activar la ordenación de la tabla</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID de proveedor</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Número de contacto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 es demasiado largo: como máximo %2 caracteres.</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>No se puede añadir este proveedor.</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>No se puede actualizar: es el proveedor predeterminado del sistema para &quot;sin selección&quot;.</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>No se puede actualizar este proveedor.</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>No se puede eliminar: es el proveedor predeterminado del sistema para &quot;sin selección&quot;.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>No se puede eliminar este proveedor porque existen artículos de stock de este proveedor.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>No se puede eliminar este proveedor porque existen órdenes de compra para él.</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>No se puede eliminar este proveedor.</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>INFORME DE PROVEEDORES</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Importación de proveedores</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;En el siguiente paso se le pedirá el archivo CSV con los datos de proveedores. Este archivo debe tener exactamente el mismo formato que genera la función de exportación de datos de proveedores. Puede usarlo para actualizar los datos de proveedores existentes o añadir proveedores nuevos al sistema.&lt;p&gt; &lt;p&gt;&lt;b&gt;Plantilla de importación:&lt;/b&gt; Para generar una plantilla de importación, exporte primero los datos de proveedores a un archivo CSV. Se usará el mismo formato para importar los datos de proveedores.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Archivos de datos (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Importación iniciada. Espere, por favor...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>Procesando registro %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Línea no válida en el índice %1</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>Importación/actualización completada.</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>No se pudieron importar %1 de %2 líneas (líneas %3).</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Importar/actualizar</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir en PDF</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Guía rápida de Tillvane</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Modo devolución</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Iniciar/cerrar sesión</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imágenes de productos</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Selección de cliente</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Detalles de la venta</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Punto de venta</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Gestión de productos</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Orden de compra</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Añadir producto</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Imprimir nombre de unidad</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de datos</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>Editar inventario</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Exportación de datos</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>Configuración del servidor</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Generador de códigos de barras</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Gasto de la orden de compra</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar artículo</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Informe de ventas</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Rol de usuario</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Exportación de inventario</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Carpeta de imágenes de productos</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Actualizar usuario</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Importación de clientes</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Importación de proveedores</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Recibir stock</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Pago pendiente</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Ocultar o mostrar columnas</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Dirección de impresión</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Disposición de botones</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Impresión secundaria en PDF</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>Permiso del módulo</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>No tiene permiso para usar esta función. Póngase en contacto con el ADMINISTRADOR de Tillvane y solicite los permisos necesarios.</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>Ver atajos de teclado &amp;&amp; guía</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>Mostrar teclado numérico en pantalla</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>Mostrar calculadora</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>Mostrar diálogo de configuración</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Mover stock</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>Código de stock de origen</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>Cantidad de origen</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>Cantidad a mover</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>Mover a stock existente</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>Código de stock de destino</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>Seleccionar stock de destino</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>Nuevo código de stock</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>Generar automáticamente</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>Ubicación de destino</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>Error: el stock de origen y el de destino son el mismo.</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>Error: el stock de destino no es del mismo producto que el stock de origen.</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>Error: introduzca una cantidad mayor que 0.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>Error: introduzca una cantidad válida.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>Error: introduzca una cantidad válida menor o igual que el stock de origen.</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>%1 artículos de stock movidos correctamente al stock de destino.</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>%1 artículos de stock movidos correctamente al stock de destino.</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>Error: el valor de destino está vacío. Introduzca un valor válido o seleccione generar automáticamente.</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>Error: el valor de destino ya está asignado a otro stock. Elija otro o seleccione generar automáticamente.</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>Error: el stock de origen ya no existe.</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>Error: no se pudo mover el stock. No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>Escriba un código de stock o seleccione uno</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>Error: seleccione o escriba el stock de destino.</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>Error: ningún stock del producto de origen tiene el código %1. Seleccione o escriba otro stock de destino.</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>Error: un código de existencias puede tener como máximo %1 caracteres; una ubicación de almacenamiento, %2.</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>Conexión con el servidor MySql</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>Conexión con el servidor...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>Bases de datos MySql</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>Gestionar bases de datos...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>Teclado numérico</translation>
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
        <translation>Retroceso</translation>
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
        <translation>no puede ser inferior a 0</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>debe ser inferior a %1</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>debe estar entre 0 y 100 %</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>debe ser 0 o más e inferior a 100 %</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>debe estar entre 0 y %1</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>El valor %2 de %1 %3.</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>Ningún índice ordena esta columna: al ordenar por ella, cada página de una lista grande lee todas las filas y puede tardar segundos.</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>El importe pagado no es válido. Ejemplo: 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>EFECTIVO</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>TARJETA DE CRÉDITO</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>TARJETA DE DÉBITO</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>CHEQUE</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>TRANSFERENCIA BANCARIA</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>OTRO</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>aparcar la venta %1 como &quot;%2&quot;</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>recuperar la venta aparcada %1</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>Se produjo un error al abrir el puerto serie. Compruebe todos los parámetros e inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>Activar o desactivar el visor de cliente</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>Marque esta casilla para activar el visor de cliente en el TPV</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>Configuración del puerto del visor de cliente</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>Nombre del puerto</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Bits por segundo</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bits de datos</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridad</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bits de parada</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>Control de flujo</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Visor de cliente</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>Juego de comandos</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>Número de líneas del visor</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>Caracteres por línea</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>Mensaje de bienvenida</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>Mensaje de 45 caracteres.</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>Mostrar mensaje de bienvenida</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>Probar visor de cliente</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>Al pulsar Mostrar texto, el sistema intentará conectarse al visor de cliente con la configuración de puerto indicada arriba. El texto de las líneas siguientes se enviará al visor.</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Primera línea</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Pagado:        60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>Introduzca aquí un importe pagado de ejemplo</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Segunda línea</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Pendiente:     39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>Introduzca aquí un importe pendiente de ejemplo</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>Borrar visor</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>Se desconoce el juego de comandos del visor de cliente. Elija un juego de comandos.</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>Venta de artículos sin stock</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>Permitir la venta aunque el artículo no tenga stock</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>Mostrar aviso al vender un artículo sin stock</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Órdenes de compra</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>Generar automáticamente órdenes de compra para los artículos que alcancen el nivel de reposición</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>Selección de productos</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>Activar la selección de productos escribiendo su nombre</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>Activar la entrada por lector de códigos de barras (si hay un lector conectado)</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>Restablecer cantidad y descuento</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>Restablecer los valores predeterminados tras cada transacción</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>Ocultar o mostrar botones de productos con  imágenes</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>Mostrar botones de productos con imágenes en la pantalla del TPV</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>Tamaño de los botones de productos con imágenes</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>Número de filas &amp; columnas</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>Si cambia el número de filas y columnas, ajuste también el tamaño de los botones del TPV.</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>Tamaño del botón de producto con imagen</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>Este ajuste cambia el tamaño de los botones en la pantalla del punto de venta</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>Modo de venta predeterminado</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>Modo ticket de venta</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>Modo factura de venta</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>Título del ticket</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>Título de la factura</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Configuración de pago rápido</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>Configurar atajos de pago rápido...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Ayuda...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>Lector de códigos de barras</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>Prefijo del lector : Ctrl-B con valor hexadecimal o decimal 02, también llamado carácter STX.
Sufijo del lector : retorno de carro, Enter o salto de línea al final del código. Consulte el manual del lector para programar esta función.</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>Más ayuda...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Cajón portamonedas</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>El cajón portamonedas puede conectarse a la impresora de tickets y configurarse mediante su controlador. Consulte el manual de la impresora de tickets y la configuración del controlador. </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>Mensaje promocional</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>Para un mensaje de varias líneas, divídalo en varias líneas .</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>FACTURA DE VENTA</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>TICKET DE VENTA</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>Ayuda del lector de códigos de barras</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>Si quiere usar un lector de códigos de barras, configure en él el siguiente prefijo y sufijo. La pantalla del TPV capturará todos los códigos enviados por el lector. Siempre puede llevar el foco al campo del lector pulsando Ctrl+B en el teclado.&lt;br&gt;&lt;b&gt;Prefijo del lector&lt;/b&gt; : Ctrl-B con valor hexadecimal o decimal 02, también llamado carácter STX. Es necesario para situar el cursor en el campo del lector.&lt;br&gt;&lt;b&gt;Sufijo del lector&lt;/b&gt; : Añada retorno de carro, tecla Enter o carácter de nueva línea al final del código. Los caracteres de nueva línea (CRLF) se codifican como 0x0D (13 decimal) y 0x0A (10 decimal).Tras esta configuración puede probar el lector con cualquier editor. Consulte el manual de su lector para programar esta función. Cada código escaneado debe aparecer en una línea aparte. El atajo Ctrl-B (pulsar a la vez las teclas B y Ctrl) llevará el cursor al campo del lector si el foco no está en él. El prefijo del lector hace lo mismo.</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>Ayuda de pago rápido</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;Los atajos de pago rápido&lt;/b&gt; son combinaciones de teclas para introducir rápidamente el importe pagado sin escribirlo. Puede asociar distintos importes a los nueve atajos disponibles. Al pulsar una de estas combinaciones, el importe correspondiente se introduce en la casilla de pagado de la pantalla del TPV y la transacción se guarda. Así no tiene que escribir el importe, lo que ahorra mucho tiempo en un día ajetreado. Puede configurar estos atajos con el botón de la izquierda. &lt;br&gt; &lt;br&gt;&lt;b&gt;Ejemplo&lt;/b&gt;&lt;br&gt;Suponga que a la combinación Ctrl+1 (pulsar la tecla 1 con la tecla Ctrl pulsada) se le asigna un importe de 10. En el TPV, tras añadir los artículos a la venta, el último paso es introducir el importe pagado y guardar la transacción, lo que implica escribir y pulsar botones. Si pulsa Ctrl+1, se introducirá 10 en la casilla de pagado y la transacción se guardará automáticamente. Si el modo factura está activado, el estado de la factura (NO PAGADO, PAGADO PARCIALMENTE o PAGADO) se actualizará en consecuencia. </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>Impresoras predeterminadas del TPV y de informes</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>Impresora de informes</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>Impresora principal del TPV        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>Impresora secundaria del TPV</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>Imprimir automáticamente en la impresora secundaria al imprimir en la impresora principal del TPV</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>Impresora secundaria del punto de venta</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>Impresión en el punto de venta</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>Seleccione la impresora adecuada según el tamaño elegido arriba. Por ejemplo, si se elige el tamaño ticket, la impresora del punto de venta debe ser una impresora de tickets. </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>Ticket de tamaño grande (p. ej. A4)</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>Tamaño de ticket pequeño </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir en PDF</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>Carpeta de imágenes de productos</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>Coloque todas las imágenes de sus productos en una carpeta y selecciónela con el botón &apos;Seleccionar&apos;. Si quiere usar Tillvane en otros ordenadores o dispositivos, copie esta carpeta en ellos y defina la ruta a la carpeta.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>Definir la ruta de la carpeta de imágenes de productos</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imágenes de productos</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>Coloque todas las imágenes de productos en esta carpeta. Copie esta carpeta en cada ordenador o dispositivo con Tillvane Network y haga que este campo apunte a ella en cada uno.</translation>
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
        <translation>GESTIÓN DE PRODUCTOS</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Ocultar o mostrar búsqueda</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código de producto</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>Artículos de producto</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activar la ordenación de la tabla</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>Stock / inventario</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Mostrar imagen</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Añadir nuevo...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>HAGA DOBLE CLIC EN UNA FILA DE LA TABLA PARA SELECCIONAR EL PRODUCTO</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>Artículos por unidad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nombre de la unidad</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nombre de la subunidad</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Imprimir unidad</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Tipo de %1</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Código de stock</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Número de lote</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Fecha de caducidad</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Ubicación de almacenamiento</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Coste de compra</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Precio de venta sin %1</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Subcantidad</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>Botón de TPV</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Nivel de reposición</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Cantidad de reposición</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;IMPORTANTE:&lt;/b&gt; No se ha definido la ruta de la carpeta de imágenes. Abra el diálogo de configuración, defina la ruta de la carpeta de imágenes y coloque en ella todas las imágenes de sus productos.&lt;br&gt;&lt;b&gt;CONSEJO:&lt;/b&gt; Puede hacer doble clic en cualquier fila para abrir o editar los datos del producto.&lt;/b&gt;&lt;br&gt; La utilidad de importación sirve para importar productos nuevos o actualizar los existentes. Actualice la información de los productos en el archivo CSV y pulse el botón Importar. Todos los productos y el inventario se actualizarán  con la nueva información. Puede abrir y editar este archivo CSV en Excel u otro programa de su elección.</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;CONSEJO:&lt;/b&gt; Puede hacer doble clic en cualquier fila para abrir o editar los datos del producto.&lt;/b&gt;&lt;br&gt; La utilidad de importación sirve para importar productos nuevos o actualizar los existentes. Actualice la información de los productos en el archivo CSV y pulse el botón Importar. Todos los productos y el inventario se actualizarán  con la nueva información. Puede abrir y editar este archivo CSV en Excel u otro programa de su elección.&lt;br&gt;&lt;b&gt;EDICIÓN DE STOCK&lt;/b&gt; Tras seleccionar el producto en la pestaña Productos, su stock o inventario aparecerá en la segunda pestaña. Los botones Añadir, Editar y Eliminar funcionan según la pestaña seleccionada.&lt;br&gt;&lt;b&gt;OCULTAR O MOSTRAR COLUMNAS&lt;/b&gt; Si hace clic con el botón derecho en cualquier parte de la tabla, aparecerá un menú contextual. Con él puede ocultar o mostrar columnas fácilmente para ver mejor los datos&lt;br&gt;&lt;b&gt;ATAJO CON LA TECLA ENTER&lt;/b&gt; Pulsar Enter en un campo de búsqueda equivale a pulsar el botón Buscar.</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Gestión de productos</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Imagen no encontrada en la carpeta de imágenes: </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>SELECCIONE EL PRODUCTO EN LA PESTAÑA PRODUCTOS Y LUEGO HAGA CLIC EN LA PESTAÑA INVENTARIO PARA EDITAR EL STOCK.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>SELECCIONE UN PRODUCTO EN LA PESTAÑA PRODUCTOS Y LUEGO HAGA CLIC EN LA PESTAÑA INVENTARIO PARA EDITAR EL STOCK.</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>SELECCIONE EL STOCK EN LA PESTAÑA INVENTARIO PARA EDITARLO</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>SELECCIONE LOS PRODUCTOS QUE DESEA ELIMINAR</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>Eliminar producto</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>¿Seguro que desea eliminar [%1] productos seleccionados?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>No se puede eliminar el producto con código [%1] porque existe inventario de este producto. Elimine primero el stock en la pestaña de inventario y luego el producto.</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>No se puede eliminar el producto con código [%1] porque existe una orden de compra de este producto. Elimine primero la orden de compra de este producto y luego el producto.</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>No se puede eliminar este producto debido a un error del sistema.</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>SELECCIONE EL STOCK QUE DESEA ELIMINAR</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>Eliminar inventario</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>¿Seguro que desea eliminar [%1] stocks seleccionados?</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>No se pudieron eliminar %1 de los stocks seleccionados.</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>INFORME DE PRODUCTOS</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>Espere, por favor...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>FECHA DE CADUCIDAD</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>Gestionar compras</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>GESTIÓN DE COMPRAS</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Ocultar o mostrar búsqueda</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Nombre del proveedor</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Estado de la OC</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Estado del pago</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>Fecha de entrega   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>Fecha de envío   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Órdenes de compra</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activar la ordenación de la tabla</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Añadir nuevo...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Fecha de envío</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Fecha de entrega</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNO</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>Última modificación</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Subtotal</translation>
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
        <translation>Notas</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Importe pagado</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>Eliminar órdenes de compra</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>¿Seguro que desea eliminar %1 orden(es) de compra seleccionada(s)?</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>No se pudieron eliminar estas órdenes de compra y se mantienen como estaban: %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>INFORME DE ÓRDENES DE COMPRA</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>Generando archivo PDF...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>Iniciando cliente de correo...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> no se encontró el archivo de idioma. Póngase en contacto con soporte e instale la configuración de idioma deseada.</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>Tillvane Network ya se está ejecutando para este usuario. Solo se ejecuta una copia a la vez: cambie a su ventana.</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>No se pudo crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>No se pudo leer el inventario, así que no se escribió ningún archivo: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>No se pudo escribir completo el archivo %1: %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Datos exportados correctamente al archivo %1</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Exportación del inventario</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>El inventario completo y los datos de productos se exportarán a un archivo de texto con extensión CSV. Los datos estarán delimitados por coma, punto y coma o tabulador, según lo elegido en el cuadro de configuración. Después de exportar, puede abrir este archivo en Excel u otro programa de su elección para verlo, imprimirlo o usarlo como desee. Tras modificar el archivo, puede actualizar de nuevo el inventario con él mediante la herramienta de importación.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Plantilla de importación</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>Plantilla de importación generada correctamente y guardada en el archivo %1</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>Archivo de importación de ejemplo</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>Archivo de importación de ejemplo generado correctamente y guardado en el archivo %1</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>Sobrescribir archivo</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>El archivo ya existe. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Importación/Actualización</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>Importación/actualización completada, %1 registros procesados.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>%1 registros procesados. Se produjeron errores durante el procesamiento. No se pudo escribir el registro de importación %2, así que las líneas con error no se enumeran.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>%1 registros procesados. Se produjeron errores durante el procesamiento. Los errores se han anotado en un archivo de registro; revise el registro de importación %2.<byte value="xd"/>
<byte value="xd"/>
¿Desea abrir el archivo de registro ahora?</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>No se pudo leer el archivo hasta el final: %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Configuración de pago rápido</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>Configuración de pago rápido del punto de venta</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>Combinación de teclas</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>Importe pagado en Rs</translation>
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
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>Importe pagado en </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>El importe no es válido.</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>Atajos guardados correctamente.</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>Logotipo del ticket pequeño</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>Imprimir el  logotipo en el ticket pequeño         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>Tamaño del logotipo en el ticket pequeño</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>Configuración de página de la impresora de tickets pequeños</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Dirección de impresión</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>Ancho del papel [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>Alto del papel [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>Margen izquierdo [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>Margen derecho [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>Margen superior [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>Margen inferior [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Cajón portamonedas</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>El cajón portamonedas puede conectarse a la impresora de tickets y configurarse mediante su controlador. Consulte el manual de la impresora de tickets y la configuración del controlador. </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>Dirección boca abajo</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>Dirección boca arriba</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>Impresión PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>El archivo [%1] ya está abierto o bloqueado. Cierre este archivo PDF y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir en PDF</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Cambie la configuración de la impresora de informes en el diálogo de configuración. Actualmente está configurada para imprimir en un archivo PDF.</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Cambie la configuración de la impresora del punto de venta en el diálogo de configuración. Actualmente está configurada para imprimir en un archivo PDF.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Impresión secundaria en PDF</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Cambie la configuración de la impresora secundaria del punto de venta en el diálogo de configuración. Actualmente está configurada para imprimir en un archivo PDF.</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>&amp;Cerrar...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>La fecha inicial %1 es posterior a la fecha final %2. Vuelva a elegir las fechas.</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>Informe financiero</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>Informe de gastos</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Informe de cantidad y valor del stock</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>INFORME FINANCIERO (HOY)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>INFORME FINANCIERO (AYER)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>INFORME FINANCIERO (ÚLTIMOS 7 DÍAS)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>INFORME FINANCIERO (ÚLTIMOS 30 DÍAS)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>INFORME FINANCIERO</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>INFORME DE GASTOS (HOY)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>INFORME DE GASTOS (AYER)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>INFORME DE GASTOS (ÚLTIMOS 7 DÍAS)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>INFORME DE GASTOS (ÚLTIMOS 30 DÍAS)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>INFORME DE GASTOS</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>Parámetro del informe</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Fecha inicial</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>Fecha final  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>Impresión PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>El archivo [%1] ya está abierto o bloqueado. Cierre este archivo PDF y vuelva a imprimir.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir en PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Cambie la configuración de la impresora de informes en el diálogo de configuración. Actualmente está configurada para imprimir en un archivo PDF.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>Procesando la línea %1 de %2 para imprimir...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>No se pudieron leer todas las filas del servidor de base de datos, por lo que no se escribió ningún archivo PDF. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>No se pudieron leer todas las filas del servidor de base de datos, por lo que el informe no se imprimió. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>No impreso, más ancho que la página: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>Esta lista ocupa unas %1 páginas impresas (%2 filas). ¿Imprimirlas todas?</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>Visor de informes</translation>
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
        <translation>FECHA INICIAL :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>FECHA FINAL :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>Ocultar o mostrar resumen</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>Ventas totales</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Coste de compra</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>Coste de compra de los artículos vendidos</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>Ventas netas</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Descuento total</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>Impuesto sobre ventas total</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>Artículos vendidos</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>Artículos devueltos</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>Gastos totales</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>Ver resultados agrupados por</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>Marque esta casilla para ver los artículos devueltos</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>Ver gastos agrupados por</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>Gastos individuales</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>Filtrar resultados por proveedor</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>Cantidad en stock</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>Valor total de compra</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activar la ordenación de la tabla</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>Añadir a orden de compra</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>FECHA INICIAL : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>FECHA FINAL : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>Filtrar por categoría</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Ocultar o mostrar columnas</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ocultar o mostrar columnas&lt;/b&gt; Si hace clic con el botón derecho en cualquier parte de la tabla, aparecerá un menú contextual. Con él puede ocultar o mostrar columnas fácilmente para ver mejor los datos&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Marque todas las columnas que desea mostrar</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Ocultar/mostrar columnas</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>RESULTADOS AGRUPADOS POR FECHA</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>RESULTADOS AGRUPADOS POR CLIENTE</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>RESULTADOS AGRUPADOS POR PRODUCTO</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>RESULTADOS AGRUPADOS POR USUARIO</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>RESULTADOS AGRUPADOS POR CATEGORÍA</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>Procesando la línea %1 de %2 para imprimir...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir en PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Cambie la configuración de la impresora de informes en el diálogo de configuración. Actualmente está configurada para imprimir en un archivo PDF.</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>Imprimiendo documento, espere...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>Generando documento PDF, espere...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>Artículos comprados</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>Gastos totales : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>Ventas totales : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>Coste de compra total (artículos vendidos) : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>Ventas netas (artículos vendidos) : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[Ventas netas = Ventas - Coste de compra de los artículos vendidos] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>Descuento total : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>Total de artículos vendidos : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>Total de artículos devueltos : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>Total %1 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>EXISTENCIAS</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>VALOR DE LAS EXISTENCIAS</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORÍA</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>FECHA DE INICIO</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>FECHA DE FIN</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>FECHA</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>USUARIO</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>CLIENTE</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>PRODUCTO</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>VENTAS</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>ARTÍCULOS VENDIDOS</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>SUBARTÍCULOS VENDIDOS</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>DESCUENTO</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>COSTE DE COMPRA</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>DEVOLUCIONES</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>ARTÍCULOS DEVUELTOS</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>SUBARTÍCULOS DEVUELTOS</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>IMPORTE</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIPCIÓN</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>TOTAL DE GASTOS</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>CÓDIGO DE STOCK</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>CANTIDAD</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>PROVEEDOR</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>LOTE</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>UBICACIÓN</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>VALOR DE VENTA</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>PRECIO DE COMPRA</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>CADUCIDAD</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>UNIDAD</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>ID DE PRODUCTO</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>No se pudo leer el informe del servidor de base de datos, por lo que no se muestra. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>Informes financieros</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>Informe financiero del día actual</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>Informe financiero del último día</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>Informe financiero de los últimos 7 días</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>Informe financiero de los últimos 30 días</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>Informe financiero de un periodo concreto</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>Ver informe financiero</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>Informes de gastos</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>Informe de gastos del día actual</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>Informe de gastos del último día</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>Informe de gastos de los últimos 7 días</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>Informe de gastos de los últimos 30 días</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>Informe de gastos de un periodo concreto</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>Ver informe de gastos</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>Informes de inventario</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>Productos con stock bajo</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>Stock que caduca en un número de días concreto</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>Stock que caduca en los próximos seis meses</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>Productos sin stock</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Informe de cantidad y valor del stock</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>Ver informe de inventario</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Informe de ventas</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>Las ventas totales de este informe están redondeadas según los decimales definidos en el diálogo de configuración. Por ejemplo, si los decimales están en 0, los números se redondearán de la siguiente forma</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>El valor de stock bajo debe ser un número entero, como 5.</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>El número de días debe ser un número entero, como 30.</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>NIVEL DE STOCK MENOR QUE (%1)</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>ARTÍCULOS QUE CADUCAN EN (%1) DÍAS</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>ARTÍCULOS QUE CADUCAN EN SEIS MESES</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>ARTÍCULOS SIN STOCK</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>Devuelto: %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 y %2 subunidades</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>la línea de %1 x %2 (existencia %3) de la venta %4</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>la línea devuelta de %1 x %2 (existencia %3) de la venta %4</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>la apertura de una venta nueva</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>la eliminación de la venta %1</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>la eliminación de una línea de la venta %1</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>el pago de la venta %1</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>Notas: 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>Línea </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>SU AHORRO TOTAL: %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Número de ticket</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Número de factura</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Fecha de envío</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Enviar por</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Enviar a</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Precio unitario</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total de línea</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Importe pendiente</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>Forma de pago</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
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
        <translation>Gestión de ventas</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>GESTIÓN DE VENTAS</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Ocultar o mostrar búsqueda</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>Número de ticket o factura</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>Fecha de transacción   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>Seleccionar tipo de venta</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Estado del pago</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Activar la ordenación de la tabla</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>Detalles de la venta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>Abrir en el TPV</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>SELECCIONE UNA FILA DE LA TABLA CON UN CLIC Y PULSE EL BOTÓN SELECCIONAR</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NINGUNO</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NO PAGADO</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PAGADO PARCIALMENTE</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGADO</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>TICKETS DE VENTA</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>FACTURAS DE VENTA</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Marca de tiempo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Importe pendiente</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>Tipo de venta</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Fecha de envío</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID de cliente</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>¿Enviar a la dirección del cliente?</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>Nombre de envío</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Dirección de envío</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>Contacto de envío</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Enviar por</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Descuento total</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>Tipo de pago</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Número de referencia</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>ID de la tienda</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ID del terminal</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>Índice del artículo</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Precio de compra</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Precio de venta</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>Subartículos</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total de línea</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>Coste de compra de la línea</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Línea %1</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>Código de stock / código de barras</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>Artículos por unidad</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nombre de la unidad</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nombre de la subunidad</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>¿Imprimir unidad?</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Tipo impositivo</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Devuelto</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Detalles de la venta</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Haga clic en la pestaña &apos;Detalles de la venta&apos; para ver los detalles de esta venta. En esa pestaña aparecen todos los artículos. También puede hacer doble clic en la fila para ir directamente a la página de detalles.&lt;/p&gt; &lt;p&gt;&lt;b&gt;OCULTAR O MOSTRAR COLUMNAS&lt;/b&gt; Si hace clic con el botón derecho en cualquier parte de la tabla, aparecerá un menú contextual. Con él puede ocultar o mostrar columnas fácilmente para ver mejor los datos&lt;/p&gt;&lt;p&gt;&lt;b&gt;CONSEJO: ATAJO CON LA TECLA ENTER&lt;/b&gt; Pulsar Enter en un campo de búsqueda equivale a pulsar el botón Buscar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>Eliminar venta</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>Seleccione una fila de la tabla de ventas y pulse Eliminar.</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>¿Seguro que desea eliminar [%1] ventas seleccionadas y sus detalles?</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>Estas ventas no se pudieron eliminar y se han conservado completas: %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>Abrir venta</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>No hay ninguna fila seleccionada. Seleccione primero una fila.</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>INFORME DE VENTAS</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>Todavía no se sabe si estas ventas se eliminaron: %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>FACTURA</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>TICKET</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NO PAGADO</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PAGADO PARCIALMENTE</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGADO</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABIERTA</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SÍ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>NO SELECCIONADO</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>Roles y permisos de usuario</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>Gestionar roles y permisos de usuario...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>Preguntas de seguridad</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>Preguntas de seguridad para el usuario:</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>P1. ¿Cómo se llamaba su escuela primaria?</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>P2. ¿En qué ciudad o pueblo vive su hermana o hermano?</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>P3. ¿Cómo se llamaba su profesor favorito?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>Responda a todas las preguntas.</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>Se produjo un error al guardar las respuestas de seguridad. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>Las respuestas de seguridad se han actualizado correctamente. Se le pedirá que responda a estas preguntas si olvida la contraseña. Anote estas respuestas en un lugar seguro.</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>Las respuestas de seguridad se han añadido correctamente. Se le pedirá que responda a estas preguntas si olvida la contraseña. Anote estas respuestas en un lugar seguro.</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>Verificación correcta. Ahora iniciará sesión en el sistema y podrá restablecer su contraseña en el diálogo Usuarios.</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>La verificación no fue correcta. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>Demasiadas respuestas erróneas. Inténtelo de nuevo dentro de %1 s.</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>Selector</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>Desmarque todas las columnas que no desea imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ServerLoginPrompt</name>
    <message>
        <source>Database Server Login</source>
        <translation>Inicio de sesión en el servidor de base de datos</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>Para cambiar las bases de datos se necesita un inicio de sesión en el servidor de base de datos.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>El servidor de base de datos rechazó este inicio de sesión.</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>El servidor de bases de datos %1, puerto %2 no está accesible. Asegúrese de que funciona y de que la configuración de conexión lo indica.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>Este inicio de sesión del servidor de bases de datos no puede escribir en la base de datos de inventario.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>Este inicio de sesión en el servidor de base de datos no puede escribir en la base de datos de inventario de la tienda. Si no hay ninguna elegida en este equipo, debe poder escribir en cada base de datos de inventario a la que llega el inicio de sesión guardado de este equipo.</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>Configuración del servidor</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>Conexión con el servidor de base de datos MySQL</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Nombre de la conexión</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>Nombre de la conexión. P. ej. Servidor local</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Dirección del servidor</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>Introduzca la IP o el nombre del servidor</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Puerto del servidor</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>Puerto de MySQL, p. ej. 3306</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>Introduzca el usuario de la base de datos MySQL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>Introduzca la contraseña del usuario de MySQL</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillvane Network guarda sus datos en un &lt;b&gt;servidor de base de datos MySQL&lt;/b&gt;. El servidor debe estar instalado y en marcha, en este ordenador, en otro ordenador de su red o alojado en otro lugar.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Dirección del servidor:&lt;/b&gt; la dirección IP o el nombre del ordenador del servidor. Introduzca &lt;b&gt;localhost&lt;/b&gt; o &lt;b&gt;127.0.0.1&lt;/b&gt; si el servidor se ejecuta en este ordenador.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Puerto del servidor:&lt;/b&gt; el puerto en el que escucha el servidor; el puerto predeterminado es &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Nombre de usuario:&lt;/b&gt; un usuario de MySQL; el usuario predeterminado es &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Contraseña:&lt;/b&gt; la contraseña elegida para este usuario al instalar el servidor.&lt;/p&gt;&lt;p&gt;Pulse &lt;b&gt;Probar&lt;/b&gt; para comprobar la conexión y luego &lt;b&gt;Guardar&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Cómo instalar un servidor MySQL: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;Guía de instalación de MySQL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>Conectando con la base de datos...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>Conexión con el servidor</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>¡Conexión con el servidor CORRECTA!</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>¡La conexión con el servidor FALLÓ!. Compruebe todos los parámetros.</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>¡La conexión al servidor FALLÓ! con esta configuración, que no se guardó. Compruebe todos los parámetros.</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>Guardar otro inicio de sesión del servidor de bases de datos antes de que nadie haya iniciado sesión requiere la contraseña del inicio de sesión guardado, o un inicio de sesión del servidor de bases de datos que pueda escribir en la base de datos de inventario.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Impuestos</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>Ticket pequeño</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Punto de venta</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Visor de cliente</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imágenes de productos</translation>
    </message>
    <message>
        <source>MySql Server</source>
        <translation>Servidor MySql</translation>
    </message>
</context>
<context>
    <name>SmallReceipt</name>
    <message>
        <source>Change: %1</source>
        <translation>Cambio: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Fecha : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>N.º de ticket : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>Cliente : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>Le atendió : %1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Precio unitario</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>Subtotal: %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>Total %1: %2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>Total general: %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>Pagado: %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>Importe pendiente: %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>Descuento total: %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>Forma de pago: %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>el traslado de %1 unidades de la existencia %2 a la existencia %3</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>el traslado de %1 unidades de la existencia %2 a un lote nuevo</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>la recepción de %1 unidades de la línea de pedido %2</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>el cambio de la existencia %1</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Haga clic aquí para desactivar o activar el cálculo del impuesto sobre ventas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>Activar tipos impositivos y cálculo de impuestos</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>Si los impuestos están desactivados, no se mostrará información fiscal en tickets ni órdenes de compra.</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>Nombre del impuesto sobre ventas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Defina según las normas fiscales locales. Se mostrará en los tickets&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>Ejemplo: IVA, GST, Impuesto</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>Tipos impositivos</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>Definir varios tipos impositivos y asignarlos a distintas categorías fiscales de productos</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>Tipo impositivo A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>Tipo impositivo B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>Tipo impositivo C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>Decimales del tipo impositivo</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>Redondeo del impuesto sobre ventas</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>Redondear a la baja        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>Redondear al alza        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>Valor más cercano        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>¿Qué es esto?</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>Configuración de impuestos</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>Introduzca un valor numérico de 2 a 6 para los decimales del impuesto</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>El tipo impositivo A no es válido. Introduzca un valor numérico con %1 decimales como máximo. Ejemplo 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>El tipo impositivo B no es válido. Introduzca un valor numérico con %1 decimales como máximo. Ejemplo 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>El tipo impositivo C no es válido. Introduzca un valor numérico con %1 decimales como máximo. Ejemplo 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>¿Desactivar impuestos?</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>¿Seguro que desea desactivar el impuesto sobre ventas en el sistema? El tipo impositivo se pondrá a 0 para todos los productos y stocks del sistema. No se mostrará información fiscal en tickets, facturas ni órdenes de compra.</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>No se pudieron poner a 0 los tipos impositivos de los productos, así que los impuestos siguen activados.
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>Redondeo del impuesto sobre ventas</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;En muchos casos, algunas leyes estatales y locales exigen redondear el impuesto al alza; en ese caso, elija la opción Redondear al alza. El siguiente ejemplo ilustra la diferencia.&lt;/p&gt;&lt;p&gt;Suponga que el tipo impositivo de un producto es 7.25% y el precio del producto sin impuesto es 10. Tras aplicar el impuesto, el precio sería 10.725. Si su moneda es el USD, tendría que redondear esta cifra. Si se elige la primera opción &lt;b&gt;Valor más cercano&lt;/b&gt;, la cifra redondeada sería 10.72, y si se elige la segunda opción &lt;b&gt;Redondear al alza&lt;/b&gt;, sería 10.73. Es una diferencia mínima, pero algunos países y estados exigen redondear al alza el último dígito significativo tras el decimal.&lt;/p&gt; &lt;p&gt;Otro ejemplo: el importe antes de redondear es 10.726. En ambos casos, tras redondear, la cifra será 10.73. Si el importe antes de redondear es, por ejemplo, 10.724, en ambos casos el importe final será 10.72. Por tanto, la diferencia solo se da cuando el tercer decimal es 5. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>La conexión con el servidor de base de datos no está abierta.</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>El servidor de base de datos terminó la operación antes de guardarla.</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>Otras cajas modificaron los mismos registros al mismo tiempo una y otra vez; el cambio no se guardó. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>Otras cajas están modificando los mismos registros al mismo tiempo. Esperando para guardar %1...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>Conectando de nuevo con el servidor de base de datos para guardar %1...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>El cambio anterior de los mismos registros puede haberse guardado o no, como se le acaba de indicar: compruébelo a mano primero. ¿Se debe guardar también %1?</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>Otra caja o una tarea del servidor de base de datos mantuvo los registros bloqueados demasiado tiempo; el cambio no se guardó. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>Se perdió la conexión con el servidor de base de datos mientras se guardaba el cambio, y el servidor no respondió a tiempo si se guardó: puede estar guardado. Se consultará en cuanto el servidor responda, antes del siguiente cambio, y entonces se le dirá si se guardó.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>Se perdió la conexión con el servidor de base de datos mientras se guardaba un cambio. Esperando a que el servidor diga si %1 se guardó...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>un cambio</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>Cambio anterior</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>El servidor indica ahora qué pasó con un cambio anterior de resultado desconocido: %1 se guardó.</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>El servidor indica ahora qué pasó con un cambio anterior de resultado desconocido: %1 no se guardó.</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>El servidor aún no ha indicado si %1 se guardó, así que no se hizo nada más. Vuelva a intentarlo cuando el servidor responda.</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>El programa sigue esperando la respuesta del servidor de base de datos; no se hizo nada.</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>El servidor ya no puede decir qué pasó con un cambio anterior de resultado desconocido: %1 puede haberse guardado o no, porque su registro tenía más de %2 días y se eliminó. Compruébelo a mano.</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>Cambios de resultado desconocido</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>No se pudo leer el archivo que guarda los cambios cuyo resultado aún no se conoce, %1 (%2). Se apartó como %3 y los cambios que pueda contener no se consultan: hágalo revisar. Los cambios que este programa conserva se mantienen.</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>No se pudo leer el archivo que guarda los cambios cuyo resultado aún no se conoce, %1 (%2), ni apartarlo, y los cambios que pueda contener no se consultan: hágalo revisar. Los cambios que este programa conserva se mantienen mientras funcione.</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>No se pudieron escribir en %1 los cambios cuyo resultado aún no se conoce (%2). El programa los conserva y los consulta cuando el servidor responda, pero un programa reiniciado no los conocería: manténgalo en marcha hasta entonces y haga revisar el archivo.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>no es una lista de cambios</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>No se hizo nada: %1 no se guardó de nuevo.</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>¿Guardar de nuevo?</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>El cambio anterior de los mismos registros se guardó, como se le acaba de indicar. ¿Debe guardarse también %1?</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>Esperando a que el servidor de base de datos guarde %1...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>«%1» no es una fecha con el formato %2.</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>Comprobación de versión</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>El servicio de versiones no está disponible. Inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>Tiene la última versión de %1</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>La última versión ( %1 ) está disponible para descargar. ¿Desea descargarla ahora?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nueva versión</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>No se encontró el host del servicio de versiones. Compruebe la conexión a Internet de este equipo e inténtelo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>El servicio de versiones rechazó la conexión. Inténtelo de nuevo más tarde.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Haga clic aquí para ver los tutoriales de Tillvane&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>No volver a mostrar este mensaje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Bienvenido a</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>Ventas, stock, compras e informes para su tienda, en cada caja de su red.</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>Archivo escrito</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>El archivo se escribió en:
%1

No se pudo iniciar ningún programa para mostrarlo; ábralo desde esa carpeta.</translation>
    </message>
</context>
</TS>
