<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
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
        <translation>Verificar versão</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPORTE: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Siga a Tillvane no Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;ESTE SOFTWARE É FORNECIDO PELA ORBELIN &amp;quot;TAL COMO ESTÁ&amp;quot;, SEM GARANTIA DE QUALQUER TIPO, EXPRESSA OU IMPLÍCITA, INCLUINDO, MAS NÃO SE LIMITANDO A, GARANTIAS DE CONCEÇÃO, COMERCIABILIDADE E ADEQUAÇÃO A UM FIM ESPECÍFICO. EM CASO ALGUM A ORBELIN SERÁ RESPONSÁVEL POR QUAISQUER DANOS DIRETOS, INDIRETOS, INCIDENTAIS, ESPECIAIS, EXEMPLARES OU CONSEQUENCIAIS DECORRENTES, DE QUALQUER FORMA, DA UTILIZAÇÃO DESTE SOFTWARE, MESMO QUE AVISADA DA POSSIBILIDADE DE TAIS DANOS.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>Terceiros</translation>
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
        <translation>Este software utiliza as bibliotecas Qt sob a licença LGPL. É fornecida uma cópia da licença LGPL do Qt com a instalação. 

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C, a biblioteca cliente que liga ao servidor de base de dados, sob a GNU Lesser General Public License versão 2.1:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint, a biblioteca que codifica os símbolos de código de barras, sob a licença BSD de 3 cláusulas:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tema de ícones Tango, origem da maioria dos ícones do programa, colocado no domínio público pelos seus autores:
http://tango.freedesktop.org/Tango_Icon_Library

As restantes imagens do programa foram desenhadas para ele e partilham a sua licença.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>Adicionar/editar despesa</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>Editar categorias de despesas...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>Data da despesa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>Introduza o montante da despesa e prima Enter </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>Introduza aqui a descrição da despesa. Por exemplo, despesas de deslocação do escritório até ao cliente. </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>Não é possível encontrar nem criar a categoria de despesas &quot;%1&quot;. A despesa não foi registada.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>Selecione a categoria da despesa</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>O montante não é válido. Exemplo: 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>A descrição é demasiado longa: no máximo %1 caracteres.</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>%1%2 atualizado na categoria %3 </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>%1%2 adicionado na categoria %3 </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>Erro: não é possível atualizar a despesa.</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>Erro: não é possível adicionar a nova despesa.</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>Adicionar artigo à ordem de compra</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>Artigo da ordem de compra</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código do produto</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>Código de barras ou código do produto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Introduza o código do produto e prima Enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>Procurar artigo</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Preço de compra</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Sem</translation>
    </message>
    <message>
        <source>With</source>
        <translation>Com</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>Quantidade a encomendar</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total da linha</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>Detalhes do artigo</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome do produto</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>Por unidade</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>Preço de compra</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>Stock total</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>Procurar stock...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>Detalhes do stock recebido</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>Código do produto  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Quantidade encomendada</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>Total recebido  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>Quantidade recebida</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>Introduza a quantidade recebida</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>Adicionar ao stock existente       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Se não estiver assinalado, será criado um novo stock para este produto&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>Selecionar código de stock</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>Número de artigos em stock</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>Criar novo stock</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>Introduza o novo código de stock</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>Gerar automaticamente novo código de stock         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>Lote  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Introduzir se disponível</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>Com validade</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Local de armazenamento</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>Preço de venda  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>Desconto  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Nível de reposição</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantidade de reposição</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Adicionar artigo</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>Atualizar artigo</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>Atualizar stock</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Sem %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Com %1</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>%1 por unidade</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Taxa de %1</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Procure o produto e prima Enter</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>Nenhum produto encontrado com o código %1</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>Introduza um código de produto válido</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>Introduza um preço unitário válido para o artigo</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>Introduza uma quantidade de encomenda válida</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>Indique um código de produto válido.</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>Selecione um stock ou desmarque a caixa &apos;Adicionar ao stock existente&apos;</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>Ocorreu um erro ao adicionar o artigo de compra.</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>Artigo adicionado à ordem de compra com êxito.</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>Ocorreu um erro ao atualizar o artigo de compra.</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>Artigo de compra atualizado com êxito.</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>Atualizar artigo da ordem de compra</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>Ver artigo da ordem de compra</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>Receber e atualizar stock</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Receber stock</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta janela permite receber os artigos encomendados e adicioná-los ao inventário.&lt;/p&gt; &lt;p&gt;Os dados de stock indicados nesta janela serão usados para adicionar o artigo da ordem de compra ao inventário. Pode receber as quantidades compradas na totalidade ou em parte. Pode ainda indicar se os artigos recebidos são adicionados a stocks existentes ou se são criados novos stocks.&lt;p&gt;&lt;p&gt;Depois de atualizar o stock, não se esqueça de alterar o estado da ordem de compra para &lt;b&gt;RECEBIDA PARCIALMENTE&lt;/b&gt; ou &lt;b&gt;RECEBIDA&lt;/b&gt;. Se recebeu todos os artigos encomendados e os adicionou ao stock, altere o estado para &lt;b&gt;RECEBIDA&lt;/b&gt;; caso contrário, para &lt;b&gt;RECEBIDA PARCIALMENTE&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Aqui pode criar um novo stock com preço, código, validade ou número de lote diferentes, ou usar o stock existente. Se escolher o stock existente, apenas a quantidade será atualizada e as restantes informações do inventário não serão alteradas. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>Introduza um valor numérico válido para a quantidade recebida</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>Introduza um código de stock alfanumérico válido</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Erro: selecione uma data de validade válida.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Erro: introduza um preço de venda válido.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Introduza um valor numérico para o nível de reposição.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>Introduza um valor numérico para a quantidade de reposição.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>O desconto não é válido. Introduza um valor numérico de 0 a 99%1 99</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>Atualização de stock</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>O stock será ajustado de acordo com os dados indicados. Pretende continuar?</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>Erro: o código de stock %1 já existe. Escolha outro.</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>Erro: o stock %1 já não existe. Nada foi recebido.</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>Erro: este artigo da ordem de compra já não existe. Nada foi recebido.</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>Ocorreu um erro ao atualizar o stock.</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>Stock atualizado com êxito.</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>Uma entrega não pode ser negativa. Introduza a quantidade recebida.</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>Isto eleva a quantidade recebida para %1, mais do que as %2 encomendadas. Pretende recebê-la?</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 é demasiado longo: no máximo %2 caracteres.</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>Novo código de estoque</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>Ocorreu um erro ao guardar os detalhes do stock.</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>preço unitário</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>quantidade a encomendar</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>preço de venda</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>desconto</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>Editar produto</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Detalhes do produto</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>Pesquisa de produtos</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>Código do produto *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Introduza um código de produto alfanumérico&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>Código do produto, código de barras, UPC, ISBN, etc.</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>Gerar automaticamente o código do produto</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>Se esta caixa estiver assinalada, o sistema gerará um ID para o produto. Este ID será usado como código do produto ou código de barras.</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>Nome *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Introduza o nome do produto</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>Adicione uma descrição, se necessário</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>Assinale esta caixa se o artigo não tiver quantidade. Exemplo: carregamento de telemóvel</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>Não tem quantidade</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>Categoria *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>Gerir categorias...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Taxa de imposto</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>Taxa de imposto personalizada  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Mostrar mais opções</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nome da unidade</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>Ex.: Kg ou quilograma</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nome da subunidade</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>Ex.: g ou grama</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>Subartigos por unidade *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>Ex.: introduza 1000 se a unidade for Kg</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>O que é isto?</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Imprimir unidade</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>Imprimir o nome da unidade nos talões e nas ordens de compra</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Selecionar imagem...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>Adicionar stock...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Adicionar produto</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>Atualizar produto</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Adicionar novo</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Taxa de %1</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>Taxa de %1 personalizada  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>Taxa de imposto desativada</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Procure o produto e prima Enter para o selecionar</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Imagem não encontrada na pasta de imagens: </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>Imagem não encontrada: </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Pasta de imagens de produtos</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O caminho da pasta de imagens não está definido. Abra as definições, defina o caminho da pasta de imagens e coloque nela todas as imagens dos seus produtos.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>O código de produto %1 não é válido.
São permitidos caracteres alfanuméricos e especiais, até 50 caracteres. </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>O código de produto %1 já está atribuído a outro produto. Introduza outro código.</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>Erro: introduza um nome de produto válido</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>Erro: introduza um nome de produto válido.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>Erro: o valor de artigos por unidade não pode ser &apos;0&apos;. O valor mínimo é 1.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>Erro: o valor de artigos por unidade não pode ser &apos;0&apos;. O valor mínimo é &apos;1&apos;.</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>Erro: a taxa de imposto não é válida. Introduza um valor numérico (0 a 99%1999).</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>Erro: selecione uma categoria de produto</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>Erro do sistema: não é possível adicionar o produto com o código %1</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>Não é possível adicionar o produto com o código %1. Este código já existe para outro produto.</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>Novo produto com o código %1 adicionado com êxito.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O produto foi adicionado à base de dados com stock 0. Agora pode atualizar o stock ou inventário deste produto. Depois de premir o botão &lt;b&gt;&apos;Adicionar stock&apos;&lt;/b&gt;, será apresentada a janela de inventário &lt;b&gt;Adicionar/Editar&lt;/b&gt; preenchida com os dados deste produto. Pode adicionar um ou vários stocks a um produto.&lt;/p&gt;&lt;p&gt;Preencha os dados de inventário ou stock na janela que será apresentada agora. Depois de introduzir o stock, pode voltar a esta janela para adicionar mais produtos. &lt;b&gt;Note que pode adicionar vários stocks a um produto com códigos de stock ou códigos de barras diferentes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;DICA: ATALHO DA TECLA ENTER&lt;/b&gt; Premir Enter num campo editável equivale a premir o botão Adicionar ou Atualizar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>Novo produto com o código %1 adicionado, mas não foi possível criar o seu stock. Adicione o stock com &quot;Adicionar stock...&quot;.</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>Erro: o produto com o código %1 já não existe. Nada foi guardado.</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>Erro do sistema: não é possível atualizar os dados do produto.</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>Produto existente com o código %1 atualizado com êxito</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imagens de produtos</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Defina o caminho da &lt;b&gt;Pasta de imagens de produtos&lt;/b&gt; nas definições. Coloque todas as imagens dos seus produtos nesta pasta e selecione-as a partir dela. Pode copiar esta pasta para outros computadores ou dispositivos com o Tillvane e definir lá o caminho da &lt;b&gt;Pasta de imagens de produtos&lt;/b&gt; nas definições.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Selecionar imagem do produto</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Ficheiros de imagem (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Imprimir nome da unidade</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Agora o nome da unidade será impresso com a quantidade nos talões de venda e nas ordens de compra.&lt;/p&gt; &lt;p&gt;Isto é útil para unidades como quilograma &lt;b&gt;(Kg), grama(g),litro (L),mililitro(ml), polegadas(in), metro(m)&lt;/b&gt;. Em geral, se vende quantidades medidas, assinale esta caixa; caso contrário, deixe-a desmarcada.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>Ajuda sobre artigos por unidade</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>Esta informação serve para calcular o preço da subquantidade. Na maioria dos casos o valor será 1. Produtos como telemóveis não têm subartigos e são vendidos inteiros. Se o produto tiver subartigos e os quiser vender separadamente, introduza essa quantidade nesta caixa. Por exemplo, se o produto for um pack de seis garrafas e quiser vender garrafas avulsas, introduza 6.  Outro exemplo: um produto de 1Kg de açúcar que quer vender ao grama. Nesse caso introduziria 1000.  Se um cliente quiser comprar 1,5Kg de açúcar, no ecrã de caixa introduziria 1 na caixa Quantidade e 500 na caixa  Subquantidade. </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>Introduza um código de produto de 1 a 50 caracteres, ou deixe que seja gerado um.</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>Erro do sistema: não é possível adicionar o produto %1</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>Não é possível adicionar o produto %1. O código gerado já existe para outro produto.</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código do produto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Arquivo de imagem</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 é demasiado longo: no máximo %2 caracteres.</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>Adicionar/editar ordem de compra</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Ordem de compra</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>Número da OC</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Nome do fornecedor</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>Fornecedores...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Selecione de acordo com o estado da ordem de compra. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>E-mail do fornecedor</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Data de entrega</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>Verificar níveis de stock</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>Pesquisar inventário</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>Enviar ordem de compra por e-mail</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Envio</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Enviar por</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>Notas e data/hora</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>Introduza aqui as notas. Também serão impressas na ordem de compra.</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>Data/hora da ordem de compra</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Atualizar data/hora</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>Detalhes de envio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Morada</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>Enviar para a morada de envio da empresa</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>Detalhes do fornecedor</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>Artigos selecionados da ordem de compra</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>Adicionar artigo...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar artigo</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>Editar artigo...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>Receber stock...</translation>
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
        <translation>Imposto sobre vendas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Montante pago</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Estado do pagamento</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Pré-visualizar impressão</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código do produto</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Quantidade encomendada</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>Total recebido</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total da linha</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Preço de venda</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Número de lote</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Data de validade</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Local de armazenamento</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nome da unidade</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>ID do stock / código de barras</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>Preço unitário com %1</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Preço unitário</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>O montante pago não é válido. Exemplo: 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 é demasiado longo: no máximo %2 caracteres.</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>Ocorreu um erro ao guardar a ordem de compra.</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>Ordem de compra guardada com êxito.</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>Fechar?</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Pretende guardar as alterações?</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Despesa da ordem de compra</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;O total desta ordem de compra será adicionado às despesas. No passo seguinte será apresentada a janela de despesas com os valores correspondentes. Reveja a despesa e adicione-a.&lt;/p&gt; &lt;p&gt;Isto é necessário para acompanhar as despesas relacionadas com ordens de compra. Estas despesas serão apresentadas nos relatórios de despesas e financeiros. Se a categoria de despesas correspondente não existir, crie uma nova. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>Número da ordem de compra: </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>ORDENS DE COMPRA</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Receber stock</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Este estado indica que os artigos encomendados foram entregues parcialmente. Selecione um artigo da ordem de compra na tabela seguinte e clique em Receber stock. Será aberta uma nova janela. Preencha todos os dados de stock e atualize o stock.&lt;/p&gt; &lt;p&gt;Receber stock permite adicionar a um stock existente ou criar um novo stock.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Este estado indica que todos os artigos foram entregues. Selecione um artigo da ordem de compra na tabela seguinte e clique em Receber stock. Será aberta uma nova janela. Preencha todos os dados de stock e atualize o stock.&lt;/p&gt; &lt;p&gt;Receber stock permite adicionar a um stock existente ou criar um novo stock.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Estado da OC</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>Uma ordem de compra fechada não pode voltar a ser alterada, mas poderá visualizá-la. Pretende mesmo fechar esta ordem de compra? </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>Data/hora atualizada com êxito</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Ocorreu um erro. Não foi possível atualizar a data/hora</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A ordem de compra tem os seguintes estados.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RASCUNHO:&lt;/b&gt; Quando cria a ordem de compra. Adicione artigos à lista e defina os restantes parâmetros. Pode adicionar notas especiais.&lt;/p&gt;&lt;p&gt;&lt;b&gt;ENVIADA:&lt;/b&gt; Mude para este estado quando a ordem de compra tiver sido enviada ao fornecedor. Adicione o custo total da compra às despesas para poder acompanhar as despesas relacionadas com compras.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEBIDA PARCIALMENTE:&lt;/b&gt; Mude para este estado quando os artigos encomendados chegarem em quantidades parciais. Não se esqueça de receber o stock com o botão Receber stock.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEBIDA:&lt;/b&gt; Mude para este estado quando todos os artigos tiverem sido recebidos do fornecedor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;FECHADA:&lt;/b&gt; Mude para este estado quando quiser fechar a ordem de compra. Depois de fechada, a ordem de compra não pode voltar a ser editada e fica só de leitura.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>Ver...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>Ver ordem de compra</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>Selecione o fornecedor desta ordem de compra</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>Ocorreu um erro ao eliminar o artigo de compra.</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>Nenhum artigo selecionado. Selecione uma linha ou artigo da tabela.</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>Erro: não foi possível alterar os preços dos artigos para o novo modo de imposto. Nada foi alterado.</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>ORDEM DE COMPRA</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Enviar para</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>N.º OC</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>RASCUNHO</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>ENVIADA</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>RECEBIDA PARCIALMENTE</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>RECEBIDA</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>FECHADA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NÃO PAGO</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PAGO PARCIALMENTE</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGO</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>DESATIVAR %1 NOS ARTIGOS DA OC</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>ATIVAR %1 NOS ARTIGOS DA OC</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>Nome de envio</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>Morada de envio</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>Contacto de envio</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>Enviar por</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>O valor de stock baixo tem de ser um número inteiro, como 5.</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>A ordem de compra foi enviada, mas o seu total não foi registado como despesa: a sua função não pode usar Despesas. Peça a um utilizador com Despesas que a adicione.</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>Exportação de dados</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>Os dados serão exportados para um arquivo de texto com extensão CSV. Serão delimitados por vírgula ou tabulação, conforme a escolha na janela de configurações. Depois da exportação, você pode abrir este arquivo no Excel ou em outro programa de sua escolha para visualizar, imprimir ou usar como desejar. </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Dados exportados com sucesso para o arquivo %1</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>Não foi possível ler todas as linhas do servidor de bases de dados, por isso nenhum ficheiro foi escrito. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Selecionar...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>Selecione a pasta de destino da cópia de segurança</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Selecionar pasta...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>Selecionar EXE</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>Ficheiros Exe (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventário</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Vendas</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>Ferramenta de dump: mariadb-dump, que vem com o cliente MariaDB (o mysqldump também funciona). É proposta a que foi encontrada no PATH; escreva ou selecione outro caminho.</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>Caminho do mariadb-dump, p. ex. /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>A ferramenta de dump «%1» não é um programa que possa ser iniciado. Escreva ou selecione o caminho do mariadb-dump (ou mysqldump).</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>A pasta de cópia de segurança &quot;%1&quot; não é uma pasta existente. Escreva o seu caminho completo ou selecione-a.</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>Não foi possível iniciar a ferramenta de dump: %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>A ferramenta de dump parou inesperadamente.</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>A ferramenta de dump terminou com o código de saída %1.</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>A ferramenta de dump não gravou nenhum arquivo de backup.</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>Nenhum banco de dados válido está selecionado.</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>Banco de dados %1 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>O backup foi concluído com sucesso. Todos os dados foram salvos em um arquivo SQL. Use a ferramenta MySQL Workbench para restaurar o backup. Esta ferramenta está disponível gratuitamente em </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>O backup FALHOU. Estes bancos de dados não foram salvos:</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>O ficheiro de cópia &quot;%1&quot; não pôde ser criado de novo (já existe um com esse nome, ou a pasta não pode ser escrita). Tente novamente.</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>Não foi possível criar a pasta dos plugins de início de sessão da ferramenta de cópia. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>Gerador de códigos de barras</translation>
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
        <translation>Definições de códigos de barras</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Tipo de código de barras</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Largura do código de barras</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Altura do código de barras</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Espaçamento dos códigos de barras</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>Modo de impressão</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>Modo de desenho</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>Quantidade a imprimir</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Quantidade por código</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>Esquema de impressão</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Linhas por página</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Colunas por página</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>Valor do código de barras</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>Introduza o código do produto ou o valor do código de barras</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome do produto</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Introduza o nome do produto</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>Introduza o preço do produto</translation>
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
        <translation>Imprimir nome</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>Imprimir preço</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>Código de barras por linha</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>Nome do produto por linha</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>Preço por linha</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Copiar imagem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A imagem do código de barras foi copiada para a área de transferência. Pode colá-la num documento Word ou Excel ou em qualquer outro programa, como o Paint. A imagem pode ser redimensionada, recortada ou modificada, e pode criar a sua própria folha de códigos de barras para imprimir.&lt;/p&gt; &lt;p&gt;Se mudar para o modo de impressão, pode imprimir em PDF com a mesma configuração usada para desenhar esta imagem.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>Gerador de códigos de barras</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>A imagem do código de barras foi copiada; pode colá-la noutros documentos ou folhas de cálculo.</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>O gerador cria etiquetas de código de barras para os valores introduzidos na caixa deste ecrã. Será gerado um ficheiro PDF com todas as etiquetas. Guarde este ficheiro para imprimir. Para isso é necessário o Adobe PDF Reader; instale um leitor de PDF. O carregamento do ficheiro pode demorar alguns segundos após a geração. Pode guardar o ficheiro noutra localização ou simplesmente imprimi-lo. Depois de imprimir, pode usar estes códigos de barras nos artigos do inventário. O leitor de códigos de barras irá lê-los e enviá-los diretamente para o ponto de venda. Com uma tesoura ou um x-ato pode cortar a folha em etiquetas individuais e colá-las nos seus artigos.</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>Gerador de etiquetas de código de barras</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>Introduza um ou mais valores de código na caixa.</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>Não foi possível escrever a folha de etiquetas em %1.</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>Não foi possível ler as linhas de estoque: %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>Editar inventário</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Detalhes do produto</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código do produto</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>Introduza aqui o código do produto</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Escreva aqui o código do produto; o produto correspondente será selecionado&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Taxa de imposto</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>Subartigos </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>Código de stock/código de barras</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Introduza o código de barras deste stock de artigos. Um produto pode ter vários stocks com códigos de barras ou códigos diferentes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>Gerar automaticamente código de stock</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>Definição do botão de caixa</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>Mostrar como botão de caixa                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>Detalhes do stock</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>SERVIÇO SEM QUANTIDADE</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>Selecionar ou adicionar stock</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>Selecione um stock existente na lista pendente ou adicione um novo</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>Custo unitário de compra *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Sem imposto</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>Com imposto</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>Preço de venda *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>Desconto (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>Quantidade *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Subquantidade</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>Tem data de validade</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>Sem validade</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>Fornecedor*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Mostrar mais opções</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Nível de reposição</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Se a quantidade descer abaixo deste nível, será gerada automaticamente uma nova ordem de compra&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantidade de reposição</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Número de lote</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Introduzir se disponível</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Local de armazenamento</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>Adicionar novo stock</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Procure o produto e prima Enter</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Sem %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Com %1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Taxa de %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Esta janela permite introduzir novo stock ou atualizar os stocks existentes dos produtos.&lt;/p&gt; &lt;p&gt;Selecione primeiro um produto escrevendo o código ou o nome, ou use a pesquisa. Cada produto pode ter vários stocks. Selecione na lista o stock a atualizar, ou selecione &lt;b&gt;&apos;Adicionar novo&apos;&lt;/b&gt; para adicionar um novo stock. Cada stock tem de ter um código ou código de barras único. Inicialmente, o primeiro stock recebe o mesmo código do produto, mas pode ser alterado a qualquer momento. Um produto pode ter vários stocks.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DICA: ATALHO DA TECLA ENTER&lt;/b&gt; Premir Enter num campo editável equivale a premir o botão Adicionar ou Atualizar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>Atualizar artigo de inventário</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>Erro: o sistema não encontrou nenhum produto com o código ( %1 )</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>O código %1 não é válido. Introduza um código válido com 1 a 50 caracteres.</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>Erro: o código %1 já existe para outro stock. Escolha outro código.</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Erro: selecione uma data de validade válida.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>Erro: introduza um preço de compra válido.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Erro: introduza um preço de venda válido.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>Erro: introduza um valor numérico para a quantidade.</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>Erro: a quantidade não pode ser negativa.</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>Introduza um valor numérico para os subartigos.</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>Erro: a subquantidade não pode ser negativa.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Introduza um valor numérico para o nível de reposição.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>Erro: introduza um valor numérico para a quantidade de reposição.</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>Erro: o desconto não é válido. Introduza um valor numérico de 0 a 99%199</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>Erro: selecione um fornecedor da lista ou adicione um novo.</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>Erro: selecione primeiro um produto pelo código ou nome.</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>Stock com o código %1 atualizado com êxito</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>Stock com o código %1 adicionado com êxito</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>Ocorreu um erro ao adicionar ou atualizar o stock</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>Erro: o stock de %1 foi alterado entretanto e é agora %2. Nada foi guardado; verifique a quantidade e atualize novamente.</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>Erro: o stock com o código %1 já não existe. Nada foi guardado.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>Introduza um código de stock de 1 a 50 caracteres, ou deixe que seja gerado um.</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>preço de compra</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>preço de venda</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>quantidade</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>subquantidade</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>desconto</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>TROCO %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Ponto de venda</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>Código do leitor</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>Mostra se os códigos lidos chegam ao campo do leitor [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>Saída do leitor ou escreva o código e prima Enter para carregar</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>Produto selecionado</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Preço de venda</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>Preço personalizado</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>Introduzir código do artigo</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>Introduzir um código de artigo [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>Desconto %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>Desconto em percentagem do montante da linha</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Desconto</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>Desconto como montante para toda a linha</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar artigo</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>Eliminar a linha selecionada [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Subquantidade</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Adicionar artigo</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>Adicionar o artigo à venda [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>IMPOSTO</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGO</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>EM DÍVIDA</translation>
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
        <translation>Botões de produtos</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>Mostrar todos os botões de produtos [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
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
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>Página seguinte [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>Detalhes da fatura</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Número da fatura</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Estado do pagamento</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data de vencimento</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Atualizar data/hora</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Envio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Morada</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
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
        <translation>Enviar para a morada do cliente</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>NENHUM CLIENTE SELECIONADO</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>E-mail ao cliente...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>Pesquisa de faturas</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>Detalhes do talão</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Número do talão</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>Procurar talão</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>Pagamentos pendentes</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>Fechar o ecrã de venda [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FECHAR</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>Mais opções [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>MAIS</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>Iniciar uma nova venda [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NOVA</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>Imprimir o talão ou a fatura [F3]</translation>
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
        <translation>Talão ou fatura em PDF [F4]</translation>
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
        <translation>Pagar o montante em dívida e guardar [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>PAGAR EM DÍVIDA</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>Guardar o pagamento [F6]</translation>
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
        <translation>Suspender a venda como pagamento pendente [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>PAGAR MAIS TARDE</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>Modo de devolução [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>DEVOLUÇÃO</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>Procurar stock [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>PROCURAR</translation>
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
        <translation>Alternar entre modo talão e modo fatura</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>MODO
TALÃO</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>MODO</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>FATURA DE VENDA</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>TALÃO DE VENDA</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NÃO PAGO</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PAGO PARCIALMENTE</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Número de referência</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>IMPOSTO SOBRE VENDAS</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>TOTAL %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>PAGO %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>EM DÍVIDA %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>Desconto %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Procure o produto e prima Enter para o selecionar</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Definições do POS&lt;/b&gt; Pode abrir a janela de definições com o botão Mais opções ou premindo F1. Personalize-a de acordo com a sua utilização e necessidades.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Teclado numérico no ecrã&lt;/b&gt; Para terminais com ecrã tátil existe um teclado numérico virtual. Pode mostrá-lo clicando em Mais (F1) e depois em Mostrar teclado numérico no ecrã.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Teclas de atalho do POS&lt;/b&gt; No POS, diferentes teclas estão associadas a diferentes funções. Pode ver todas as teclas de atalho com o botão &lt;b&gt;Mais&lt;/b&gt; ou F1 e depois &lt;b&gt;Mostrar teclas de atalho&lt;/b&gt;. Se premir &lt;b&gt;Ctrl+K&lt;/b&gt;, o guia também será aberto no visualizador de PDF.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Pagamento rápido: &lt;/b&gt; Configure o pagamento rápido na janela de definições ou no menu Ferramentas.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Leitor de códigos de barras: &lt;/b&gt;Se usar um leitor de códigos de barras, ligue-o ao computador ou dispositivo. O ecrã de caixa irá captar os códigos lidos pelo leitor. Configure o leitor de acordo com as instruções da janela de definições do POS. Se não usar leitor, pode desativá-lo nas definições do POS.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Seleção de produtos: &lt;/b&gt;Pode selecionar produtos com os botões com imagens no ecrã ou escrever o nome do produto na caixa de seleção.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>Página %1 de %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>Página de categorias %1 de %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>IMAGEM NÃO
 ENCONTRADA</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>NÃO UTILIZADO</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Disposição dos botões</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Disposição e tamanho dos botões de produtos&lt;/b&gt;&lt;br&gt;&lt;br&gt;Estes botões são totalmente personalizáveis. Pode ocultar ou mostrar o separador Botões de produtos na janela de definições, nas definições do ponto de venda. Também pode alterar o tamanho dos botões e aumentar ou diminuir o número de linhas e colunas. Abra as definições do POS com o botão Mais ou F1 e depois o botão Definições do POS.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>A inicializar o visor do cliente...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>Não foi possível obter dados do inventário</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>Ocorreu um erro ao registar a transação. Verifique a ligação à base de dados de vendas.</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>Não foi possível atualizar o stock de %1, pelo que o artigo não foi adicionado. Verifique a ligação à base de dados de inventário.</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>Venda de artigo sem stock. Atualize o stock.</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>Este artigo está sem stock</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>Este artigo só pode ser vendido inteiro. A subquantidade deve ser 0.</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>A quantidade pedida não está disponível. Existem %1 artigos e %2 subartigos em stock.</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>Introduza um preço de venda válido.</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>Introduza o desconto em % ou como montante em %1, não ambos.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>O desconto não é válido. Introduza um desconto numérico de 0 a 99%199 (%).</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>O desconto não é válido. Introduza um valor de desconto válido. Exemplo %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>A quantidade não pode ser negativa. Use o modo de devolução para os artigos devolvidos.</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>A subquantidade não pode ser negativa. Use o modo de devolução para os artigos devolvidos.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtd.</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Preço unitário</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>Subqtd.</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total da linha</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>Artigo sem stock</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>Este artigo está sem stock. Pretende continuar mesmo assim com a venda? Prima Sim para continuar e Não para cancelar.</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>O modo fatura está selecionado.</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>MODO
FATURA</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>O modo talão está selecionado e o modo fatura desativado.</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>Nada foi alterado; já está guardado.</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>Não há nenhuma venda para guardar.</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>Ocorreu um erro. A fatura não foi guardada.</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>Fatura guardada.</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>Cliente selecionado : </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Seleção de cliente</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Seleção de cliente: &lt;/b&gt;Foi selecionado um cliente. Os dados do cliente serão impressos na fatura ou recibo de venda de tamanho grande e guardados na base de dados.  Nos talões pequenos será impresso o nome do cliente. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Como anular a seleção?&lt;/b&gt; Este botão é de alternância: depois de premido, fica nesse estado (selecionado). Prima-o novamente para anular a seleção do cliente e o botão voltará ao estado normal.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>Seleção de cliente anulada.</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>CLIENTE SELECIONADO</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>Data/hora da fatura atualizada com êxito</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>Data/hora do talão atualizada com êxito</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>Não há nenhuma venda cuja data/hora possa ser atualizada.</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Ocorreu um erro. Não foi possível atualizar a data/hora</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>Nenhuma linha selecionada na tabela de vendas.</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>Quando é eliminado um artigo já vendido, é executada uma transação inversa. Ou seja, o stock, o total geral, o imposto e o desconto são ajustados em conformidade e o artigo volta ao inventário.  O Tillvane atualiza o inventário em tempo real, por isso todos estes passos são necessários. O sistema executa-os automaticamente em segundo plano. </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>Esta venda está paga e guardada, pelo que as suas linhas não podem ser eliminadas. Use o modo de devolução para os artigos devolvidos.</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>Esta linha já não está guardada; foi removida noutra caixa.</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>Nenhum stock encontrado com o código %1, pelo que o artigo não foi eliminado.</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>Ocorreu um erro ao eliminar o artigo</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Modo de devolução</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;O sistema está agora no modo &lt;b&gt;Devolução de artigos&lt;/b&gt;. Em cada venda, os artigos serão devolvidos ao inventário e o total será ajustado. Prima novamente para voltar ao modo &lt;b&gt;Venda normal&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;O artigo a devolver pode ser selecionado com os botões de produtos com imagens, escrevendo o nome do produto ou introduzindo o código. Certifique-se de que a quantidade e os descontos são os mesmos da venda. O artigo devolvido será apresentado como transação negativa no sistema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>Para que as definições tenham efeito, o POS vai reiniciar agora.</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Guia rápido do Tillvane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Teclas de atalho &amp; guia de início rápido: &lt;/b&gt; O Tillvane POS vai abrir agora o guia de início rápido e as teclas de atalho do POS no visualizador  PDF predefinido. Pode imprimi-lo para referência. Também pode abrir rapidamente o mesmo documento com a combinação &lt;b&gt;Ctrl+K&lt;/b&gt;: prima as teclas Ctrl e K ao mesmo tempo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pagamento</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>O montante pago é inferior ao montante em dívida. Pretende guardar mesmo assim neste estado?</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>Ocorreu um erro ao registar os dados de pagamento</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>Adicionado aos pagamentos pendentes</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>Pago e guardado com êxito.</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pagar</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>A função Pagar substitui o montante pago atual pelo montante em dívida e conclui e guarda a venda atual. Se quiser guardar  o estado atual com o valor atual, prima antes o botão Guardar.</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>Pretende continuar com a função Pagar? Prima Sim para continuar e Não para cancelar.</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>Fechar o POS?</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>Pretende mesmo fechar o POS?</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>Ocorreu um erro ao ler os pagamentos pendentes.</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>Pendentes (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>Nada a adicionar aos pagamentos pendentes. Crie primeiro uma venda.</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>A venda não tem artigos. Nada a adicionar aos pagamentos pendentes.</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Pagamento pendente</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;A função &lt;b&gt;Pagar mais tarde&lt;/b&gt; coloca a venda atual em pagamento pendente. É muito útil quando quer suspender o pagamento de um cliente mas atender o cliente seguinte. Também é útil em restaurantes e cafés onde o cliente pede primeiro e paga depois. Pode colocar cada pedido em pagamento pendente e abri-lo mais tarde, quando o cliente estiver pronto para pagar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>Ocorreu um erro ao criar o pagamento pendente.</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>Referência do pagamento</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>Pagamento_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>Esta venda já não está pendente: outra caixa retomou-a.</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>Ocorreu um erro ao retomar o pagamento pendente. Verifique a ligação à base de dados de vendas.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir para PDF</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>Altere as definições da impressora do ponto de venda na janela de definições. Pode mudar para uma impressora de secretária ou para uma impressora de talões. Atualmente está configurada para imprimir para um ficheiro PDF. Certifique-se de que o Adobe Reader está instalado, pois é necessário para ver o talão em PDF. Pode abrir a janela de definições com o botão Mais ou F1 e depois o botão Definições.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Impressão secundária para PDF</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>A impressora secundária serve para imprimir em simultâneo noutra impressora. Sempre que imprime um talão, conforme as definições, é enviada uma segunda impressão para a impressora secundária. É útil em restaurantes para imprimir em simultâneo na impressora da cozinha. Altere as definições da impressora secundária do POS na janela de definições. Pode mudar para uma impressora de secretária ou para uma impressora de talões. Atualmente está configurada para imprimir para um ficheiro PDF. Certifique-se de que o Adobe Reader está instalado, pois é necessário para ver o talão em PDF. Pode abrir a janela de definições com o botão Mais ou F1 e depois o botão Definições.</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Direção de impressão</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Definições do talão:&lt;/b&gt; Pode alterar as definições do talão na janela de definições. As predefinições são para papel de 3 polegadas ou 76,2 mm. Poderá também ter de alterar as definições da impressora térmica. Certifique-se de que escolhe o modo de impressão de documento na impressora térmica, e não a impressão página a página. O Tillvane imprime o talão como um documento. Abra a janela de definições com o botão Mais e depois a opção Definições. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logótipo no talão:&lt;/b&gt; Nas definições também pode indicar se o logótipo é impresso no talão pequeno e o respetivo tamanho.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Direção de impressão do talão:&lt;/b&gt; Pode alterar a direção de impressão na janela de definições, em Talão pequeno. Pode escolher &lt;b&gt;De cabeça para baixo&lt;/b&gt; ou &lt;b&gt;Direito&lt;/b&gt;. A sua escolha afeta a impressão na impressora de talões e a forma como o talão sai da impressora.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>Impressão em PDF</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>O ficheiro %1 já está aberto ou bloqueado. Feche este ficheiro PDF e imprima novamente.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;E-mail ao cliente: &lt;/b&gt; O sistema vai gerar agora um documento PDF com um nome único. Também abrirá o cliente de e-mail predefinido do seu computador com uma mensagem pronta a enviar e este PDF em anexo. Esta função funciona com o Microsoft Outlook e muitos outros clientes de e-mail. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Localização dos PDF gerados: &lt;/b&gt; Por predefinição, os documentos PDF são gerados na seguinte pasta.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>Nenhum cliente selecionado.</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>Inicie primeiro uma nova fatura.</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>Inicie primeiro um novo talão.</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>A gerar ficheiro PDF...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>A iniciar o cliente de e-mail...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>A venda %1 não foi encontrada.</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>Ocorreu um erro ao ler a venda. Verifique a ligação à base de dados de vendas.</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>Esta não é uma fatura válida.</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>Este não é um talão válido, mas sim uma fatura.</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>Fatura pendente aberta</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>Pagamento pendente aberto</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>Fatura aberta</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>O talão de venda foi aberto.</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>Nenhum produto encontrado com o código %1</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Introduzir código</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código do produto</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>Nenhum produto selecionado. Selecione-o escrevendo o nome ou introduzindo o código.</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>Outras caixas venderam do mesmo stock no mesmo momento, por isso %1 não foi adicionado. Introduza-o novamente.</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>O preço de venda não pode ser inferior a 0.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>O desconto tem de estar entre 0 e 100 %.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>O desconto tem de estar entre 0 e o montante da linha de %1 %2.</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>MODO DE DEVOLUÇÃO: os artigos introduzidos agora são reembolsos. Prima F7 para o terminar.</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>O modo de devolução está desligado: os artigos introduzidos agora são vendidos.</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>Nenhum stock encontrado com o código %1</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>O código de stock %1 é inválido.</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>Quantidade inválida. Introduza uma quantidade numérica.</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>Subunidades inválidas. Introduza um número de subunidades.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Permissão</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>Não tem permissão para utilizar esta função. Contacte o ADMINISTRADOR do Tillvane e peça permissões de gestão de vendas.</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>Nada foi alterado desde a última gravação.</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>O valor pago é inferior ao valor em dívida</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>Uma linha precisa de uma quantidade: introduza pelo menos um artigo ou subartigo.</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>Uma linha comporta no máximo %1 unidades de %2.</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>Os preços e os valores de linha devem ser números inferiores a %1.</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>As linhas gravadas desta venda somam %1, não o total que seria gravado. As linhas gravadas são mostradas agora: verifique-as e grave novamente.</translation>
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
        <translation>Página de categorias %1 de %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>%1 não foi executado: feche primeiro a janela aberta.</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>O desconto aplica-se ao próximo artigo introduzido; não altera a linha selecionada. Para alterar essa linha, elimine-a e introduza-a novamente com o desconto.</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>Uma linha contém no máximo %1 subunidades.</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>Um preço digitado deve ser inferior a %1.</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>O clique não foi executado: feche primeiro a janela aberta.</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>A venda %1 está paga e gravada: o seu recibo pode ser impresso, e o próximo artigo inicia uma venda nova.</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>A venda %1 está em espera: o próximo artigo inicia uma venda nova.</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>A venda %1 continua em espera, por isso nada foi feito. Retome-a dos pagamentos pendentes para a continuar.</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>Tel.: 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>preço de venda</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>desconto</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>taxa de imposto</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>O stock %1 não pode ser vendido: %2 Corrija-o no inventário.</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Backspace</source>
        <translation>Retrocesso</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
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
        <translation>Informações da empresa ou negócio</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nome da empresa</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>Morada da empresa</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Número de telefone</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>Nome ou ID da loja</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ID do terminal</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>Imprimir as informações da empresa em relatórios e faturas</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>Logótipo da empresa</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>Caminho do logótipo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>Tamanho do logótipo</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>Imprimir o logótipo da empresa em relatórios e faturas</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>Detalhes de envio para ordens de compra</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Morada de envio</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Número de contacto</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Selecionar imagem do produto</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Ficheiros de imagem (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>Base de dados de vendas</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>Nome da base de dados de vendas</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>Número de série inicial de talões ou faturas</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>O número de série apresentado nos talões ou faturas começará a partir deste número.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Nome da base de dados</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>O nome da base de dados está vazio. Introduza um nome para a base de dados de vendas.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>N.º de série</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>Introduza um valor numérico válido superior a zero para o número de série.</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>Introduza um valor numérico superior a zero para o número de série.</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>Símbolo da moeda</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>Casas decimais da moeda (dígitos após o separador decimal)</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>Casas decimais dos montantes finais no ponto de venda  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>Os montantes finais serão arredondados no ponto de venda de acordo com esta definição</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>Separador decimal e de milhares</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>Selecionar formatação de idioma</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>O separador decimal e o de milhares variam consoante o idioma e o país. Selecione na lista seguinte a formatação de idioma para os montantes e as quantidades.</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>O MONTANTE DE EXEMPLO 12345678.32 SERÁ APRESENTADO COMO %1 </translation>
    </message>
    <message>
        <source>AnyLanguage</source>
        <translation>Qualquer idioma</translation>
    </message>
    <message>
        <source>English/UnitedStates</source>
        <translation>Inglês/Estados Unidos</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abcázio</translation>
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
        <translation>Africânder</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Albanês</translation>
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
        <translation>Arménio</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Assamês</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Aimará</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Azerbaijano</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Bashkir</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Basco</translation>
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
        <translation>Bislamá</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretão</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Búlgaro</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Birmanês</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Bielorrusso</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Khmer</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Catalão</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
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
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Neerlandês</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estónio</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Feroês</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Fijiano</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>WesternFrisian</source>
        <translation>Frísio ocidental</translation>
    </message>
    <message>
        <source>Gaelic</source>
        <translation>Gaélico</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galego</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgiano</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grego</translation>
    </message>
    <message>
        <source>Greenlandic</source>
        <translation>Gronelandês</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>Guarani</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Guzerate</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Haúça</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebraico</translation>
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
        <translation>Islandês</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonésio</translation>
    </message>
    <message>
        <source>Interlingua</source>
        <translation>Interlíngua</translation>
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
        <translation>Irlandês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanês</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Canarim</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>Caxemira</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Cazaque</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Kinyarwanda</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Quirguiz</translation>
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
        <translation>Laosiano</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latim</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Letão</translation>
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
        <translation>Macedónio</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malgaxe</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malaio</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Malaiala</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Maltês</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>Maori</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Marata</translation>
    </message>
    <message>
        <source>Marshallese</source>
        <translation>Marshalês</translation>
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
        <translation>Nepalês</translation>
    </message>
    <message>
        <source>NorwegianBokmal</source>
        <translation>Norueguês bokmål</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Occitano</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Oriá</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Pastó</translation>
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
        <translation>Português</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Punjabi</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Quíchua</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Romeno</translation>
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
        <translation>Sânscrito</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Sérvio</translation>
    </message>
    <message>
        <source>Ossetic</source>
        <translation>Ossético</translation>
    </message>
    <message>
        <source>SouthernSotho</source>
        <translation>Sotho do sul</translation>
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
        <translation>Sindi</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Cingalês</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Suázi</translation>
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
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Sundanês</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Suaíli</translation>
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
        <translation>Tajique</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Tâmil</translation>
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
        <translation>Tailandês</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Tibetano</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrínia</translation>
    </message>
    <message>
        <source>Tongan</source>
        <translation>Tonganês</translation>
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
        <translation>Turcomeno</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Taitiano</translation>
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
        <translation>Usbeque</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>Volapuque</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galês</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>Uólofe</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Xhosa</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Iídiche</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Ioruba</translation>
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
        <translation>Norueguês nynorsk</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bósnio</translation>
    </message>
    <message>
        <source>Divehi</source>
        <translation>Divehi</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manês</translation>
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
        <translation>Concani</translation>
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
        <translation>Wolaytta</translation>
    </message>
    <message>
        <source>Hawaiian</source>
        <translation>Havaiano</translation>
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
        <translation>Alemão suíço</translation>
    </message>
    <message>
        <source>SichuanYi</source>
        <translation>Yi de Sichuan</translation>
    </message>
    <message>
        <source>Kpelle</source>
        <translation>Kpelle</translation>
    </message>
    <message>
        <source>LowGerman</source>
        <translation>Baixo-alemão</translation>
    </message>
    <message>
        <source>SouthNdebele</source>
        <translation>Ndebele do sul</translation>
    </message>
    <message>
        <source>NorthernSotho</source>
        <translation>Sotho do norte</translation>
    </message>
    <message>
        <source>NorthernSami</source>
        <translation>Sami do norte</translation>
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
        <translation>Ndebele do norte</translation>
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
        <translation>Cabila</translation>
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
        <translation>Crioulo mauriciano</translation>
    </message>
    <message>
        <source>Makonde</source>
        <translation>Maconde</translation>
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
        <translation>Cabo-verdiano</translation>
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
        <translation>Tamazight do Atlas Central</translation>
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
        <translation>Avárico</translation>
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
        <translation>Chuvash</translation>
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
        <translation>Congo</translation>
    </message>
    <message>
        <source>Kwanyama</source>
        <translation>Cuanhama</translation>
    </message>
    <message>
        <source>Limburgish</source>
        <translation>Limburguês</translation>
    </message>
    <message>
        <source>LubaKatanga</source>
        <translation>Luba-katanga</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburguês</translation>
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
        <translation>Páli</translation>
    </message>
    <message>
        <source>Walloon</source>
        <translation>Valão</translation>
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
        <translation>Suaíli do Congo</translation>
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
        <translation>Aragonês</translation>
    </message>
    <message>
        <source>Akkadian</source>
        <translation>Acádio</translation>
    </message>
    <message>
        <source>AncientEgyptian</source>
        <translation>Egípcio antigo</translation>
    </message>
    <message>
        <source>AncientGreek</source>
        <translation>Grego antigo</translation>
    </message>
    <message>
        <source>Aramaic</source>
        <translation>Aramaico</translation>
    </message>
    <message>
        <source>Balinese</source>
        <translation>Balinês</translation>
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
        <translation>Buginês</translation>
    </message>
    <message>
        <source>Buhid</source>
        <translation>Buhid</translation>
    </message>
    <message>
        <source>Carian</source>
        <translation>Cário</translation>
    </message>
    <message>
        <source>Chakma</source>
        <translation>Chakma</translation>
    </message>
    <message>
        <source>ClassicalMandaic</source>
        <translation>Mandeu clássico</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Copta</translation>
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
        <translation>Inguche</translation>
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
        <translation>Lício</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lídio</translation>
    </message>
    <message>
        <source>Mandingo</source>
        <translation>Mandinga</translation>
    </message>
    <message>
        <source>Manipuri</source>
        <translation>Manipuri</translation>
    </message>
    <message>
        <source>Meroitic</source>
        <translation>Meroítico</translation>
    </message>
    <message>
        <source>NorthernThai</source>
        <translation>Tailandês do norte</translation>
    </message>
    <message>
        <source>OldIrish</source>
        <translation>Irlandês antigo</translation>
    </message>
    <message>
        <source>OldNorse</source>
        <translation>Nórdico antigo</translation>
    </message>
    <message>
        <source>OldPersian</source>
        <translation>Persa antigo</translation>
    </message>
    <message>
        <source>OldTurkish</source>
        <translation>Turco antigo</translation>
    </message>
    <message>
        <source>Pahlavi</source>
        <translation>Pálavi</translation>
    </message>
    <message>
        <source>Parthian</source>
        <translation>Parta</translation>
    </message>
    <message>
        <source>Phoenician</source>
        <translation>Fenício</translation>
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
        <translation>Sabeu</translation>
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
        <translation>Tamazight marroquino padrão</translation>
    </message>
    <message>
        <source>Sub currency digits must be a whole number of 1 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>As casas decimais da moeda têm de ser um número inteiro igual ou superior a 1, como 2; «%1» não é.</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>As casas decimais dos montantes finais têm de ser um número inteiro igual ou superior a 0, como 2; «%1» não é.</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Definições da moeda</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos; não é um nome de base de dados válido. Um nome de base de dados tem de 1 a 64 caracteres entre as letras A a Z e a a z, os dígitos 0 a 9 e &apos;_&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>Não é possível ligar a &apos;%1&apos;</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> Certifique-se de que o servidor MySql está em execução. Selecione uma base de dados válida para esta versão ou crie uma nova.</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>O primeiro número de talão &apos;%1&apos; não é válido. Introduza um número inteiro apenas com dígitos, não superior a %2.</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>Não foi possível ler o script de criação da base de dados.</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>Atualização da base de dados de vendas</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>A base de dados de vendas ativa foi atualizada com êxito.</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>Atualização da base de dados</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>A base de dados de inventário selecionada será atualizada para a versão mais recente; isto pode demorar vários minutos, consoante o tamanho da base de dados.</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>A base de dados de vendas selecionada será atualizada para a versão mais recente; isto pode demorar vários minutos, consoante o tamanho da base de dados.</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>Atualização da base de dados principal</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>A sua base de dados principal de inventário foi atualizada com êxito. Esta versão tem uma nova função: pode definir as perguntas de segurança do utilizador ADMINISTRATOR na janela Utilizadores. Isto ajuda-o a iniciar sessão caso se esqueça da palavra-passe. Defina agora as perguntas de segurança.</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>A sua base de dados principal de inventário foi atualizada com êxito. Adicionámos o campo estado do pagamento à ordem de compra. Reveja as suas ordens de compra e atualize os campos estado do pagamento e montante pago. </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>As palavras-passe destes utilizadores não puderam ser mantidas: %1. Não podem iniciar sessão até um utilizador ADMINISTRATOR definir uma nova palavra-passe para cada um no diálogo Utilizadores. A palavra-passe de um utilizador ADMINISTRATOR pode ser definida no ecrã de início de sessão (&quot;Definir palavra-passe de administrador...&quot;) por quem escrever um início de sessão do servidor de bases de dados que possa escrever nesta base de dados.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos; não é uma base de dados válida para esta versão. Selecione uma base de dados válida para esta versão ou crie uma nova.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>O servidor de bases de dados está em execução, mas recusou &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>A base de dados já não está na versão %1: outro programa pode tê-la atualizado entretanto.</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>As categorias e taxas de imposto das linhas vendidas são lidas da base de dados de inventário dos seus produtos.</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>Escolha como ativa a base de dados de inventário a que estas vendas pertencem e depois abra novamente esta base de dados de vendas.</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>Nenhuma base de dados de inventário está escolhida.</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>O servidor não contém nenhuma base de dados de inventário &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>A base de dados de inventário &apos;%1&apos; não contém nenhum dos produtos vendidos.</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>A atualizar a base de dados &apos;%1&apos;: passo %2 de %3, de %4 para %5. Aguarde...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>A base de dados está a ser atualizada.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>Não foi possível atualizar a base de dados &apos;%1&apos;: o passo %2 de %3, de %4 para %5, falhou: %6

A base de dados fica na versão %4 e não pode ser usada por esta versão do programa. Nada do passo falhado conta: é executado de novo desde o início na próxima abertura da base de dados.</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>Não foi possível calcular o hash de uma palavra-passe.</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>Vendas guardadas sem hora: %1. Têm agora a hora %2, fora de qualquer período pedido pelos relatórios, tal como antes.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 e mais %2</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>Usuários cuja função esta versão não conhecia: %1. Cada uma dessas funções é mantida com o próprio nome e não pode usar nenhum módulo: seus usuários podem entrar, mas não usar nada até que um usuário ADMINISTRATOR dê à função os seus módulos em Gerenciar funções. As funções e seus usuários: %2.</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>Pedidos de compra cujo status esta versão não conhecia: %1. Agora são rascunhos, que não alteram nenhum estoque: revise-os e defina o status. Os pedidos e seus status antigos: %2.</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>Nenhum preço sem imposto dá %1 com imposto a %2 %: será cobrado %3.</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>Nenhum e-mail foi preparado: o endereço ou o assunto contém uma quebra de linha. Corrija o endereço de e-mail.</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>Nenhum programa de correio abriu o e-mail. O seu rascunho, com o PDF anexado, foi escrito em %1: abra-o com o seu programa de correio.</translation>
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
        <translation>Não voltar a mostrar esta mensagem      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>GESTÃO DE DESPESAS</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Adicionar nova...</translation>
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
        <translation>Ocultar ou mostrar pesquisa</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>Data da despesa   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Despesas</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Ativar a ordenação da tabela</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>MONTANTE</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIÇÃO</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Eliminar despesa</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>Pretende mesmo eliminar %1 despesa(s) selecionada(s)?</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>Não foi possível eliminar %1 de %2 despesas selecionadas.</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>RELATÓRIO DE DESPESAS</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>Uma despesa não pode ser negativa: introduza o valor gasto, 0 ou mais.</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>Uma despesa deve ser inferior a %1.</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>Definições regionais</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Formato de data</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>Delimitador de dados para importação e exportação</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>Delimitador de dados de ficheiros CSV</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>Escala (tamanho do texto e dos restantes elementos da interface)</translation>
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
        <translation>Tema de apresentação</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema escuro</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Tema claro</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>Sem tema</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>Modo de subartigos</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>Ative esta opção se quiser vender e gerir subquantidades. Este modo é útil para vender em frações. Por exemplo, 500g de uma embalagem de 1000g, ou uma garrafa de um pack de seis.</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>Ativar modo de subartigos     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> O que é isto? </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>Pesquisa com preenchimento automático</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>Os resultados começam pelo termo pesquisado</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>Os resultados contêm o termo pesquisado</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Vírgula</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Ponto e vírgula</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulação</translation>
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
        <translation>Alteração de idioma</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>A definição de idioma foi alterada.  Para que as alterações tenham efeito, o Tillvane vai reiniciar agora. Prima Sim para reiniciar automaticamente ou Não para reiniciar manualmente mais tarde.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>O modo de escala foi alterado. Para que as alterações tenham efeito, o Tillvane vai reiniciar agora. Prima Sim para reiniciar automaticamente ou Não para reiniciar manualmente mais tarde.</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>O fator de escala foi alterado. Para que as alterações tenham efeito, o Tillvane vai reiniciar agora. Prima Sim para reiniciar automaticamente ou Não para reiniciar manualmente mais tarde.</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>Ajuda sobre subartigos</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Este modo é útil quando precisa de um controlo preciso das quantidades vendidas. Ative-o se quiser vender subquantidades.&lt;/p&gt; &lt;p&gt;Por exemplo, se adicionar um pack de 12 garrafas de refrigerante como produto e quiser vender tanto garrafas avulsas como o pack de 12. Se este modo estiver  ativado, o preço de uma garrafa será calculado automaticamente e o sistema permitirá introduzir o número de garrafas como subquantidade. &lt;/p&gt; &lt;p&gt;Outro exemplo são os artigos cujo preço é calculado a partir do peso. Pode introduzir no sistema o  preço de 1Kg de açúcar. Se este modo estiver ativado, o preço do açúcar em gramas será calculado  automaticamente pelo sistema.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Utilizador atual&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Nome da empresa&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ID da loja&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Símbolo da moeda&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Nome do imposto&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ID do terminal&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>Resumo do inventário</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total de fornecedores&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total de produtos&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total de artigos em inventário&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Valor de compra do inventário&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total de clientes&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total de ordens de compra&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>Resumo de vendas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Vendas de hoje&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Vendas de ontem&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Vendas dos últimos 7 dias&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Acesso rápido</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>Adicionar produtos</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>Adicionar inventário</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Cópia de segurança</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de dados</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilizadores</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Fornecedores</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>NÃO DEFINIDO</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>NÃO DISPONÍVEL</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>Permissão do módulo</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>Não tem permissão para aceder aos relatórios do sistema. Contacte o ADMINISTRADOR do Tillvane e peça permissões de gestão de relatórios.</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>Opções de exportação do inventário</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>Indique se pretende exportar os preços de compra e de venda com ou sem imposto</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Preço de compra</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>Com imposto</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Sem imposto</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Preço de venda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>Indique se pretende exportar os preços de compra e de venda com ou sem %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>Com %1</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Sem %1</translation>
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
        <translation>IMPORTAÇÃO E ATUALIZAÇÃO DE PRODUTOS, INVENTÁRIO OU STOCK</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>PASSO 1                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>Gere um modelo CSV (separado por vírgulas) ou um ficheiro de exemplo com os botões seguintes.</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>Gerar ficheiro CSV de importação de exemplo</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>Gerar modelo de importação/atualização</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>PASSO 2</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>Abra o modelo gerado no PASSO 1 no Excel ou noutro programa à sua escolha. Preencha as informações e guarde-o como ficheiro CSV (texto simples sem formatação). Também deverá conseguir abrir este ficheiro no Bloco de notas ou noutro editor de texto. Note que apenas duas colunas são obrigatórias: categoria e nome do produto. Preencha as restantes informações de acordo com as suas necessidades. Se já existirem produtos e stocks com o código do produto e o código de stock indicados, serão atualizados. Caso contrário, serão adicionados novos produtos e stocks.</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>PASSO 3</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>Abra o ficheiro guardado no PASSO 2 com o botão Importar. Todos os dados serão adicionados ou atualizados</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>Importar ficheiro CSV</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>Abrir definições do delimitador CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>Formato do ficheiro de importação</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Este utilitário serve para importar dados existentes de uma folha de cálculo no formato &lt;b&gt;CSV&lt;/b&gt; e atualizar os dados de produtos e inventário.&lt;/p&gt;&lt;p&gt;Introduza os dados no ficheiro de acordo com as suas necessidades e com o que tiver disponível. Apenas dois campos são obrigatórios: &lt;b&gt;categoria&lt;/b&gt; e &lt;b&gt;nome do produto&lt;/b&gt;. Se não for indicado código do produto, será atribuído automaticamente um novo código; o mesmo acontece com o código de stock. Se não for indicado código de stock, será gerado um novo código e atribuído ao stock. Se o código for indicado (para o produto e para o stock) e já existir no sistema, os dados existentes do produto e do stock serão atualizados.&lt;/p&gt;&lt;p&gt;Para os preços de venda e de compra existem duas colunas: uma para preços &lt;b&gt;incluindo %1&lt;/b&gt; e outra para preços &lt;b&gt;com %1&lt;/b&gt;. Não precisa de preencher ambas. Preencha a coluna dos preços com %1 ou sem %1, a que tiver disponível e se adequar às suas necessidades, e deixe a outra vazia.&lt;/p&gt;&lt;p&gt;Na coluna &lt;b&gt;serviço&lt;/b&gt;, introduza y ou n; o mesmo para a coluna &lt;b&gt;imprimir nome da unidade&lt;/b&gt;, se quiser imprimir o nome da unidade do produto nos talões.&lt;/p&gt;&lt;p&gt;O sistema preencherá as restantes informações com os valores predefinidos. Também pode gerar um ficheiro CSV de exemplo com alguns dados e experimentar o utilitário de importação.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>Importar inventário</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Ficheiros de dados (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Não foi possível abrir o ficheiro %1: %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Importação iniciada. Aguarde...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Um leitor de códigos de barras na caixa lê o &lt;b&gt;código de stock&lt;/b&gt;: coloque o código de barras impresso na mercadoria (o seu EAN ou UPC) na coluna &lt;b&gt;código de stock&lt;/b&gt;. Um código de produto lido na caixa não encontra nenhum artigo.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Os números escrevem-se como a exportação os escreve: com &lt;b&gt;%1&lt;/b&gt; como separador decimal e sem separadores de milhares, por exemplo &lt;b&gt;%2&lt;/b&gt;. Uma linha com um número noutra forma é recusada e listada no registo. Um valor que contenha o delimitador, uma aspa ou uma quebra de linha é colocado entre aspas duplas, e cada aspa dentro dele é duplicada.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;CSV significa &lt;b&gt;valores separados por vírgulas&lt;/b&gt;; normalmente a vírgula(,) funciona como delimitador. No Tillvane pode escolher a vírgula(,), o ponto e vírgula (;) ou a (Tabulação) como  delimitador. Isto pode ser alterado na janela de definições, nas definições gerais. &lt;/p&gt; &lt;p&gt;De acordo com as suas definições atuais, o delimitador é &lt;b&gt;%1&lt;/b&gt; . Isto significa que o ficheiro de importação deve ter os valores separados pelo delimitador &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;O número de colunas do ficheiro CSV depende de ter ativado o &lt;b&gt;Modo de subartigos&lt;/b&gt; na página geral da janela de definições. De acordo com a sua seleção atual,  o ficheiro CSV deve ter &lt;b&gt;%3&lt;/b&gt; colunas; um ficheiro de %4 colunas, escrito por uma caixa com a outra definição, também é lido. Certifique-se de que o ficheiro de importação cumpre estas regras; caso contrário, as linhas que não as cumprem são recusadas e listadas no registo. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>Gerir inventário</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>GESTÃO DE INVENTÁRIO</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Ocultar ou mostrar pesquisa</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome do produto</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Código de stock</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código do produto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Localização</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Número de lote</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>Data de validade    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventário</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Ativar a ordenação da tabela</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Mostrar imagem</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Adicionar nova...</translation>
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
        <translation>  Gerar códigos de barras  </translation>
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
        <translation>Produto</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Validade</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Local de armazenamento</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Subquantidade</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>Custo unitário de compra</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Preço de venda sem %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Preço de venda</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Desconto</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Nível de reposição</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantidade de reposição</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>SELECIONE UMA LINHA E FAÇA DUPLO CLIQUE OU PRIMA O BOTÃO SELECIONAR.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Editar artigo</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>Nenhum artigo selecionado. Selecione na tabela acima</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar artigo</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>Eliminar artigo de inventário</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>Pretende mesmo eliminar %1 artigo(s) de stock selecionado(s)?</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>Não foi possível eliminar %1 dos artigos de stock selecionados.</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>NÃO ENCONTRADO</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Ocultar ou mostrar colunas</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ocultar ou mostrar colunas&lt;/b&gt; Se clicar com o botão direito em qualquer parte da tabela, será apresentado um menu de contexto. Com este menu pode ocultar ou mostrar facilmente as colunas para uma melhor visibilidade&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>RELATÓRIO DE INVENTÁRIO</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>PROCURAR STOCK</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 tem de ser um número inteiro de %2 a %3.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1 tem de ser um número inteiro igual ou superior a %2.</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>As etiquetas não cabem na largura da página: %1 colunas de %2 píxeis precisam de %3 píxeis e a página tem %4 píxeis de largura.</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>As etiquetas não cabem na altura da página: %1 linhas de %2 píxeis precisam de %3 píxeis e a página tem %4 píxeis de altura.</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Largura do código de barras</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Altura do código de barras</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Espaçamento dos códigos de barras</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Tamanho do tipo de letra</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Quantidade por código</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Linhas por página</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Colunas por página</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%1 códigos de %2 etiquetas cada fazem %3 etiquetas; só é possível imprimir no máximo %4 de uma vez.</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>A altura do código de barras tem de ser superior a %1 para deixar espaço para o símbolo abaixo das linhas de nome e preço.</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>Ocultar e mostrar colunas...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Assinale todas as colunas que pretende mostrar</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Ocultar/mostrar colunas</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Mostrar imagem</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>Servidor MySQL</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>Definições de ligação...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Introduza o nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Introduza a palavra-passe</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Esqueceu-se da palavra-passe?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>Alterar base de dados principal de inventário...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Ajuda...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;Com o botão da esquerda pode alterar a base de dados principal de inventário atualmente ativa. A base de dados de inventário é a base principal com a qual as suas credenciais de início de sessão são verificadas. Ao premir o botão da esquerda, será apresentada outra janela. Poderá selecionar outra base de dados de inventário do Tillvane existente no seu servidor de base de dados, no seu PC local, noutro PC da rede ou até na nuvem..&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>Recuperação da palavra-passe</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>Introduza o seu nome de utilizador</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>Este utilizador não existe no sistema.</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>Contacte o utilizador ADMINISTRATOR do Tillvane para repor a sua palavra-passe. Apenas o utilizador ADMINISTRATOR tem privilégios para alterar ou repor a palavra-passe dos utilizadores.</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>Ser-lhe-á pedido que responda às perguntas de segurança definidas quando o utilizador foi criado. Após a verificação com êxito, iniciará sessão no sistema.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>Introduza um nome de utilizador e uma palavra-passe válidos</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>Falha no início de sessão. Tente novamente</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>Não é possível ler os usuários do banco de dados de inventário. Verifique o servidor de banco de dados</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>Definir palavra-passe de administrador...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>Definir palavra-passe de administrador</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>O nome de utilizador do ADMINISTRATOR e, duas vezes, a nova palavra-passe.</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Nome de início de sessão</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Repetir palavra-passe</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>Definir a palavra-passe de um utilizador ADMINISTRATOR requer um início de sessão do servidor de bases de dados que possa escrever na base de dados de inventário.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>Não foram fornecidos dados. Introduza dados válidos.</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>A palavra-passe não coincide com &apos;Repetir palavra-passe&apos;. Verifique o valor.</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>A nova palavra-passe está definida. Inicie sessão com ela.</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>A base de dados de inventário não tem nenhum utilizador ADMINISTRATOR com este nome. Nada foi alterado.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>Este início de sessão do servidor de bases de dados não pode escrever na base de dados de inventário. Nada foi alterado.</translation>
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
        <translation>&amp;Utilizador</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>&amp;Produtos</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>Co&amp;mpras</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>&amp;Vendas</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventário</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>&amp;Despesas</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Relatórios</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>Barra de ferramentas principal</translation>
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
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventário</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Despesas</translation>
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
        <translation>Painel de navegação</translation>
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
        <translation>Ponto de venda</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Gestão de produtos</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>Gestão de inventário</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>Gestão de compras</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>Gestão de vendas</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>Gestão de despesas</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Relatórios</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>Base de dados de inventário

ESTADO : DESLIGADA</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>Base de dados de vendas

ESTADO : DESLIGADA</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>&amp;Iniciar sessão...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>&amp;Terminar sessão</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Início</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>Gerir &amp;utilizadores...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>Gerir &amp;funções...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>Abrir &amp;POS...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>Abrir POS</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>&amp;Gerir produtos</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>&amp;Adicionar novo produto...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>&amp;Gerir compras</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>&amp;Adicionar nova ordem de compra</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>Gerir vendas</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>&amp;Gerir inventário</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>&amp;Adicionar novo lote...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>&amp;Importar inventário...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>&amp;Exportar inventário...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>Gerir &amp;despesas...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>&amp;Adicionar despesa</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>Gestão de &amp;relatórios</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Gerador de códigos de barras</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>Gerir &amp;categorias...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>Gerir &amp;fornecedores...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>Gerir clien&amp;tes...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Definições...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Cópia de segurança...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>&amp;Bases de dados...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>Servidor &amp;MySQL...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>Definições de pagamento &amp;rápido...</translation>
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
        <translation>Tema &amp;escuro</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>&amp;Sem tema</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>&amp;Suporte...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>&amp;Manual do utilizador...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>&amp;Tutoriais...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>Acerca do &amp;Tillvane...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>A inicializar definições...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Iniciar/terminar sessão</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>Nenhuma base de dados de inventário ativa. Crie uma nova base de dados ou selecione uma existente na opção &quot;Bases de dados&quot;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;O início de sessão está desativado neste momento porque não existe nenhum utilizador &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt;. Adicione um utilizador &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; na janela &lt;b&gt;Utilizadores&lt;/b&gt; para ativar esta função.</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>Base de dados de inventário

ESTADO : LIGADA</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>Base de dados de vendas

ESTADO : LIGADA</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>Mudar a &amp;base de dados...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>Escolher outra base de dados de inventário com o início de sessão do servidor de bases de dados</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>As definições deste computador começam do zero, mas o servidor de bases de dados contém as bases de dados de uma loja. As definições do primeiro arranque requerem um início de sessão do servidor de bases de dados; sem ele, inicie sessão como utilizador da loja.</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>Primeiro arranque</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>Bem-vindo ao Tillvane Network. Este é o seu primeiro arranque neste computador.

As definições abrem agora na página do servidor de bases de dados: introduza o endereço e o início de sessão do servidor (Ligação ao servidor...), depois crie ou escolha as bases de dados de inventário e de vendas (Gerir bases de dados...). As outras definições podem esperar.

Depois, o programa pede o seu primeiro utilizador ADMINISTRATOR, que então inicia sessão.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>Não há nenhuma base de dados de inventário escolhida neste computador, e o servidor de bases de dados %1, porta %2 não está acessível. Verifique se está a funcionar, ou corrija as definições de ligação.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>Não há nenhuma base de dados de inventário escolhida neste computador, e o servidor de bases de dados contém as bases de dados de uma loja. Escolha a base de dados de inventário com o início de sessão do servidor de bases de dados.</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>Esta base de dados de inventário acabou de receber o seu primeiro utilizador ADMINISTRATOR: o programa abre depois de esse ADMINISTRATOR ter iniciado sessão uma vez.</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>A base de dados de inventário %1 não tem nenhum utilizador ADMINISTRATOR, mas contém os dados de uma loja ou o servidor de bases de dados contém outras bases de dados de inventário. Criar o seu primeiro utilizador ADMINISTRATOR requer um início de sessão do servidor de bases de dados que possa escrever nela; &quot;Mudar a base de dados...&quot; no menu Utilizador escolhe outra.</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>Gerir categorias</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>A&amp;tualizar</translation>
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
        <translation>&amp;Fechar</translation>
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
        <translation>Categorias de produtos</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>Categorias de despesas</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>CATEGORIAS DE PRODUTOS</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>CATEGORIAS DE DESPESAS</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>Não foi possível adicionar a categoria.</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>Não foi possível mudar o nome da categoria.</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>Não foi possível eliminar a categoria.</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>A categoria não pode ser eliminada porque existem registos desta categoria no sistema</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>A categoria já existe no sistema</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 é demasiado longo: no máximo %2 caracteres.</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>Gerir clientes</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Filtrar por nome, morada, e-mail ou contacto</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Filtrar resultados</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Ativar a ordenação da tabela</translation>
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
        <translation>Morada</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>O nome</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>A morada</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>O e-mail</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>O número de contacto</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>Não foi possível importar %n linha.</numerusform>
            <numerusform>Não foi possível importar %n linhas.</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>FAÇA DUPLO CLIQUE NUMA LINHA OU USE O BOTÃO SELECIONAR</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID do cliente</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Número de contacto</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>Não foi possível adicionar o cliente.</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>Não foi possível atualizar o cliente.</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>Não foi possível eliminar o cliente.</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>RELATÓRIO DE CLIENTES</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Importação de clientes</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;No passo seguinte ser-lhe-á pedido o ficheiro CSV com os dados dos clientes. Este ficheiro deve ter exatamente o mesmo formato gerado pela função de exportação de dados de clientes. Pode usá-lo para atualizar os dados de clientes existentes ou adicionar novos clientes ao sistema.&lt;p&gt; &lt;p&gt;&lt;b&gt;Modelo de importação:&lt;/b&gt; Pode gerar um modelo de importação exportando primeiro os dados de clientes para um ficheiro CSV. O mesmo formato será usado para importar os dados de clientes.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Ficheiros de dados (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Importação iniciada. Aguarde...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>A processar o registo %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Linha inválida no índice %1</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Importar/atualizar</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>Linhas após o cabeçalho: %1.</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>Criar bases de dados</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>Base de dados de inventário ativa</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>Nenhuma base de dados de inventário selecionada</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>Selecionar base de dados de inventário existente</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>Criar nova base de dados de inventário</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>Base de dados de inventário </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>Base de dados de vendas ativa</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>Nenhuma base de dados de vendas selecionada</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>Selecionar base de dados de vendas existente</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>Criar nova base de dados de vendas</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    Base de dados de vendas     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>Servidor MySql...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>Um nome de base de dados só pode conter as letras A a Z e a a z, os dígitos 0 a 9 e o carácter de sublinhado, e no máximo 64 caracteres.</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>Alterar base de dados</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>Nenhuma base de dados de vendas ativa</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>Nenhuma base de dados de inventário ativa</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nesta janela pode criar novas bases de dados de &lt;b&gt;inventário&lt;/b&gt; e de &lt;b&gt;vendas&lt;/b&gt;, ou escolher as existentes nas listas.&lt;/p&gt;&lt;p&gt;Vários computadores e tablets com o Tillvane Network podem partilhar um servidor MySQL e trabalhar nas mesmas bases de dados.&lt;/p&gt;&lt;p&gt;O servidor MySQL é gratuito. Pode ser executado neste computador, num computador dedicado da sua rede ou na nuvem.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de dados</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>Base de dados de inventário</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Parece que esta não é uma base de dados de inventário válida para esta versão. Selecione uma base de dados da lista e certifique-se de que o servidor MySql está em execução.</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>Base de dados de vendas</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Parece que esta não é uma base de dados de vendas válida para esta versão. Selecione uma base de dados da lista e certifique-se de que o servidor MySql está em execução.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erro da base de dados</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>Não é possível ligar ao servidor MySql.</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Nome da base de dados</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>Nome da base de dados de inventário</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de dados</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>Nova base de dados de inventário aberta com êxito</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>Nova base de dados de vendas aberta com êxito</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>O início de sessão do servidor de bases de dados introduzido para esta escolha não pode escrever na base de dados de inventário %1 (os seus produtos, stock e utilizadores). Não foi escolhida.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>O servidor de bases de dados está em execução, mas recusou o início de sessão deste computador: %1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>Gerir funções</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>Definir permissões...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Adicionar</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>A&amp;tualizar</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>PONTO DE VENDA</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>GESTÃO DE PRODUTOS</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>GESTÃO DE INVENTÁRIO</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>GESTÃO DE VENDAS</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>GESTÃO DE COMPRAS</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>GESTÃO DE DESPESAS</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>GESTÃO DE FUNÇÕES</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>GESTÃO DE CATEGORIAS</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>GESTÃO DE RELATÓRIOS</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>GESTÃO DE CLIENTES</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>GESTÃO DE FORNECEDORES</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>GESTÃO DE UTILIZADORES</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>GESTÃO DE BASES DE DADOS</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>DEFINIÇÕES</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>GERADOR DE CÓDIGOS DE BARRAS</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>CÓPIA DE SEGURANÇA</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>RESUMO DE VENDAS &amp; INVENTÁRIO</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Funções</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>A função já existe no sistema</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>Nenhuma função selecionada. Selecione primeiro uma função.</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>Não é possível adicionar esta função ao sistema.</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>Atualizar função</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>Esta é uma função do sistema e não pode ser editada.</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>Não é possível atualizar esta função.</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>Eliminar função</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>Esta é uma função do sistema e não pode ser eliminada.</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>A função não pode ser eliminada porque existem utilizadores com esta função no sistema</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>Não é possível eliminar esta função.</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>Definir permissões</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>Esta é uma função do sistema e tem acesso a todos os módulos.</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>Assinale todos os módulos permitidos para esta função</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>Permissões dos módulos</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>Não é possível guardar as permissões desta função.</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>Nome da função</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>Gerir utilizadores</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nome próprio</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apelido</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Nome de início de sessão</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Repetir palavra-passe</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Função</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>Editar perguntas de recuperação da palavra-passe...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>Gestão de funções e permissões...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>A palavra-passe não coincide com &apos;Repetir palavra-passe&apos;. Verifique o valor.</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>Tome nota da sua palavra-passe. No próximo INÍCIO DE SESSÃO terá de introduzir esta palavra-passe. Defina também as perguntas e respostas de recuperação da palavra-passe para este utilizador.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>Não foram fornecidos dados. Introduza dados válidos.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>Este utilizador já existe no sistema. Escolha outro nome de utilizador.</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>Não é possível adicionar este utilizador ao sistema</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Função do utilizador</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Pode alterar as permissões atribuídas a esta função com o botão &lt;b&gt;&apos;Gestão de funções &amp; permissões&apos;&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;Este utilizador só terá acesso aos módulos permitidos para a sua função. Os utilizadores com a função &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt;, ou qualquer outro utilizador com permissão de gestão de funções, podem alterar as permissões. &lt;/p&gt;&lt;p&gt;Defina também as perguntas e respostas de recuperação da palavra-passe do utilizador ADMINISTRATOR. Caso se esqueça da palavra-passe do utilizador ADMINISTRATOR, poderá repô-la. Para todos os outros utilizadores, o utilizador ADMINISTRATOR pode repor as palavras-passe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Atualizar utilizador</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;Selecione primeiro um utilizador na tabela e depois atualize os dados.&lt;/p&gt;&lt;p&gt;Se não quiser alterar a palavra-passe do utilizador selecionado, deixe-a vazia. Se quiser alterar a palavra-passe de um utilizador existente, introduza também a nova palavra-passe.&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>Não foram fornecidos dados. Introduza dados válidos. Se não quiser alterar a palavra-passe, deixe-a vazia.</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>Este utilizador já existe no sistema. Escolha outro.</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>Não é possível atualizar este utilizador</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Eliminar utilizador</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>Tem a certeza de que pretende remover este utilizador do sistema?</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>Utilizador eliminado do sistema.</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>Não é possível eliminar este utilizador do sistema.</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>Perguntas de recuperação</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>Selecione primeiro o utilizador na tabela acima. O  utilizador tem de ser do tipo ADMINISTRATOR. Só é possível definir perguntas de recuperação para utilizadores do tipo ADMINISTRATOR, enquanto o utilizador do tipo ADMINISTRATOR pode definir a palavra-passe de todos os outros utilizadores.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Inicie sessão agora como este utilizador ADMINISTRATOR.&lt;/p&gt;&lt;p&gt;Depois, defina as perguntas e respostas de recuperação da palavra-passe deste utilizador em &lt;b&gt;Utilizadores&lt;/b&gt;: selecione o utilizador e prima &lt;b&gt;&apos;Editar perguntas de recuperação da palavra-passe...&apos;&lt;/b&gt;. Se esquecer a palavra-passe do utilizador ADMINISTRATOR, poderá repô-la. Para todos os outros utilizadores, o utilizador ADMINISTRATOR pode repor as palavras-passe.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>Este é o último utilizador ADMINISTRATOR: mantém a função ADMINISTRATOR, ou ninguém poderia voltar a gerir os utilizadores. Dê primeiro a função ADMINISTRATOR a outro utilizador.</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>Este é o último utilizador ADMINISTRATOR, e não é eliminado: ninguém poderia voltar a gerir os utilizadores. Dê primeiro a função ADMINISTRATOR a outro utilizador.</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>Gerir fornecedores</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Morada</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Filtrar por nome, morada, e-mail ou contacto</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Filtrar resultados</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Ativar a ordenação da tabela</translation>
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
        <translation>ID do fornecedor</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Número de contacto</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 é demasiado longo: no máximo %2 caracteres.</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>Não é possível adicionar este fornecedor.</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>Não é possível atualizar: este é o fornecedor predefinido do sistema para &quot;nenhuma seleção&quot;.</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>Não é possível atualizar este fornecedor.</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>Não é possível eliminar: este é o fornecedor predefinido do sistema para &quot;nenhuma seleção&quot;.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>Não é possível eliminar este fornecedor porque existem artigos de stock deste fornecedor.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>Não é possível eliminar este fornecedor porque existem ordens de compra para ele.</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>Não é possível eliminar este fornecedor.</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>RELATÓRIO DE FORNECEDORES</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Importação de fornecedores</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;No passo seguinte ser-lhe-á pedido o ficheiro CSV com os dados dos fornecedores. Este ficheiro deve ter exatamente o mesmo formato gerado pela função de exportação de dados de fornecedores. Pode usá-lo para atualizar os dados de fornecedores existentes ou adicionar novos fornecedores ao sistema.&lt;p&gt; &lt;p&gt;&lt;b&gt;Modelo de importação:&lt;/b&gt; Pode gerar um modelo de importação exportando primeiro os dados de fornecedores para um ficheiro CSV. O mesmo formato será usado para importar os dados de fornecedores.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir ficheiro</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Ficheiros de dados (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Importação iniciada. Aguarde...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>A processar o registo %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Linha inválida no índice %1</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>Importação/atualização concluída.</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>Não foi possível importar %1 de %2 linhas (linhas %3).</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Importar/atualizar</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir para PDF</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Guia rápido do Tillvane</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Modo de devolução</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Iniciar/terminar sessão</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imagens de produtos</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Seleção de cliente</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Detalhes da venda</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Ponto de venda</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Gestão de produtos</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Ordem de compra</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Adicionar produto</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Imprimir nome da unidade</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Bases de dados</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>Editar inventário</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Exportação de dados</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>Definições do servidor</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Gerador de códigos de barras</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Despesa da ordem de compra</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar artigo</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Relatório de vendas</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Função do utilizador</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Exportação de inventário</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Pasta de imagens de produtos</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Atualizar utilizador</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Importação de clientes</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Importação de fornecedores</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Receber stock</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Pagamento pendente</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Ocultar ou mostrar colunas</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Direção de impressão</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Disposição dos botões</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Impressão secundária para PDF</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>Permissão do módulo</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>Não tem permissão para utilizar esta função. Contacte o ADMINISTRADOR do Tillvane e peça as permissões pretendidas.</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>Ver teclas de atalho &amp;&amp; guia</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>Mostrar teclado numérico no ecrã</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>Mostrar calculadora</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>Mostrar janela de definições</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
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
        <translation>Código do stock de origem</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>Quantidade de origem</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>Quantidade a mover</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>Mover para stock existente</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>Código do stock de destino</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>Selecionar stock de destino</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>Novo código de stock</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>Gerar automaticamente</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>Localização de destino</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>Erro: os stocks de origem e de destino são o mesmo.</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>Erro: o stock de destino não é do mesmo produto que o stock de origem.</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>Erro: introduza uma quantidade superior a 0.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>Erro: introduza uma quantidade válida.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>Erro: introduza uma quantidade válida inferior ou igual ao stock de origem.</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>%1 artigos de stock movidos com êxito para o stock de destino.</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>%1 artigos de stock movidos com êxito para o stock de destino.</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>Erro: o valor de destino está vazio. Introduza um valor válido ou selecione gerar automaticamente.</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>Erro: o valor de destino já está atribuído a outro stock. Escolha outro ou selecione gerar automaticamente.</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>Erro: o stock de origem já não existe.</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>Erro: não foi possível mover o stock. Nada foi alterado.</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>Escreva um código de stock ou selecione um</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>Erro: selecione ou escreva o stock de destino.</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>Erro: nenhum stock do produto de origem tem o código %1. Selecione ou escreva outro stock de destino.</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>Erro: um código de estoque pode ter no máximo %1 caracteres; um local de armazenamento, %2.</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>Ligação ao servidor MySql</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>Ligação ao servidor...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>Bases de dados MySql</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>Gerir bases de dados...</translation>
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
        <translation>Retrocesso</translation>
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
        <translation>não pode ser inferior a 0</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>deve ser inferior a %1</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>deve estar entre 0 e 100 %</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>deve ser 0 ou mais e inferior a 100 %</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>deve estar entre 0 e %1</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>O valor %2 de %1 %3.</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>Nenhum índice ordena esta coluna: ao ordenar por ela, cada página de uma lista grande lê todas as linhas e pode demorar segundos.</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>O montante pago não é válido. Exemplo: 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>DINHEIRO</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>CARTÃO DE CRÉDITO</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>CARTÃO DE DÉBITO</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>CHEQUE</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>TRANSFERÊNCIA BANCÁRIA</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>OUTRO</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>a suspensão da venda %1 como &quot;%2&quot;</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>a retomada da venda suspensa %1</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>Ocorreu um erro ao abrir a porta série. Verifique todos os parâmetros e tente novamente.</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>Ativar ou desativar o visor do cliente</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>Assinale esta caixa para ativar o visor do cliente no POS</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>Definições da porta do visor do cliente</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>Nome da porta</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Bits por segundo</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Bits de dados</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paridade</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Bits de paragem</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>Controlo de fluxo</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Visor do cliente</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>Conjunto de comandos</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>Número de linhas do visor</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>Caracteres por linha</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>Mensagem de boas-vindas</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>Mensagem de 45 caracteres.</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>Mostrar mensagem de boas-vindas</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>Testar visor do cliente</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>Ao premir Mostrar texto, o sistema tentará ligar-se ao visor do cliente com as definições de porta indicadas acima. O texto das linhas seguintes será enviado para o visor.</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Primeira linha</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Pago:          60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>Introduza aqui um montante pago de exemplo</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Segunda linha</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Em dívida:     39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>Introduza aqui um montante em dívida de exemplo</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>Mostrar texto</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>Limpar visor</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>O conjunto de comandos do visor do cliente é desconhecido. Escolha um conjunto de comandos.</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>Venda de artigos sem stock</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>Permitir a venda mesmo que o artigo esteja sem stock</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>Mostrar aviso ao vender um artigo sem stock</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Ordens de compra</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>Gerar automaticamente ordens de compra para artigos que atinjam o nível de reposição</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>Seleção de produtos</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>Ativar a seleção de produtos escrevendo o nome do produto</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>Ativar a entrada por leitor de códigos de barras (se estiver ligado um leitor)</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>Repor quantidade e desconto</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>Repor os valores predefinidos após cada transação</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>Ocultar ou mostrar botões de produtos com  imagens</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>Mostrar botões de produtos com imagens no ecrã do POS</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>Tamanho dos botões de produtos com imagens</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>Número de linhas &amp; colunas</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>Se alterar o número de linhas e colunas, ajuste também o tamanho dos botões do POS.</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>Tamanho do botão de produto com imagem</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>Esta definição altera o tamanho dos botões no ecrã do ponto de venda</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>Modo de venda predefinido</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>Modo talão de venda</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>Modo fatura de venda</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>Título do talão</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>Título da fatura</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Definições de pagamento rápido</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>Configurar atalhos de pagamento rápido...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Ajuda...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>Leitor de códigos de barras</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>Prefixo do leitor : Ctrl-B com valor hexadecimal ou decimal 02, também chamado carácter STX.
Sufixo do leitor : retorno de carro, Enter ou avanço de linha no fim do código. Consulte o manual do leitor para programar esta função.</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>Mais ajuda...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Gaveta de dinheiro</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>A gaveta de dinheiro pode ser ligada à impressora de talões e configurada através do controlador da impressora. Consulte o manual da impressora de talões e as definições do controlador. </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>Mensagem promocional</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>Para uma mensagem de várias linhas, divida a mensagem em várias linhas .</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>FATURA DE VENDA</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>TALÃO DE VENDA</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>Ajuda do leitor de códigos de barras</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>Se quiser usar um leitor de códigos de barras, configure no leitor o prefixo e o sufixo seguintes. O ecrã do POS irá captar todos os códigos enviados pelo leitor. Pode sempre colocar o foco no campo do leitor premindo Ctrl+B no teclado.&lt;br&gt;&lt;b&gt;Prefixo do leitor&lt;/b&gt; : Ctrl-B com valor hexadecimal ou decimal 02, também chamado carácter STX. É necessário para colocar o cursor no campo do leitor.&lt;br&gt;&lt;b&gt;Sufixo do leitor&lt;/b&gt; : Adicione retorno de carro, tecla Enter ou carácter de nova linha no fim do código. Os caracteres de nova linha (CRLF) são codificados como 0x0D (13 decimal) e 0x0A (10 decimal).Após esta configuração pode testar o leitor em qualquer editor. Consulte o manual do leitor para programar esta função. Cada código lido deve aparecer numa linha separada. O atalho Ctrl-B (premir ao mesmo tempo as teclas B e Ctrl) coloca o cursor no campo do leitor se o foco não estiver lá. O prefixo do leitor faz o mesmo.</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>Ajuda do pagamento rápido</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;Os atalhos de pagamento rápido&lt;/b&gt; são combinações de teclas para introduzir rapidamente o montante pago sem o escrever. Pode associar montantes diferentes aos nove atalhos disponíveis. Ao premir uma destas combinações, o montante correspondente é introduzido na caixa Pago do ecrã do POS e a transação é guardada. Deixa de ser preciso escrever o montante, o que poupa muito tempo num dia movimentado. Pode configurar estes atalhos com o botão da esquerda. &lt;br&gt; &lt;br&gt;&lt;b&gt;Exemplo&lt;/b&gt;&lt;br&gt;Suponha que à combinação Ctrl+1 (premir a tecla 1 com a tecla Ctrl premida) é atribuído o montante 10. No POS, depois de adicionar os artigos à venda, o último passo é introduzir o montante pago e guardar a transação, o que implica escrever e premir botões. Se premir Ctrl+1, é introduzido 10 na caixa Pago e a transação é guardada automaticamente. Se o modo fatura estiver ativado, o estado da fatura (NÃO PAGO, PAGO PARCIALMENTE ou PAGO) será atualizado em conformidade. </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>Impressoras predefinidas do POS e de relatórios</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>Impressora de relatórios</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>Impressora principal do ponto de venda        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>Impressora secundária do POS</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>Imprimir automaticamente na impressora secundária ao imprimir na impressora principal do POS</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>Impressora secundária do ponto de venda</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>Impressão no ponto de venda</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>Selecione a impressora adequada ao tamanho escolhido acima. Por exemplo, se for escolhido o tamanho talão, a impressora do ponto de venda deve ser uma impressora de talões. </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>Talão de tamanho grande (p. ex. A4)</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>Tamanho de talão pequeno </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir para PDF</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>Pasta de imagens de produtos</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>Coloque todas as imagens dos seus produtos numa pasta e selecione-a com o botão &apos;Selecionar&apos;. Se quiser usar o Tillvane noutros computadores ou dispositivos, copie esta pasta para eles e defina o caminho para a pasta.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>Definir o caminho da pasta de imagens de produtos</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imagens de produtos</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>Coloque todas as imagens de produtos nesta pasta. Copie esta pasta para cada computador ou dispositivo com o Tillvane Network e aponte este campo para esta pasta em cada um deles.</translation>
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
        <translation>GESTÃO DE PRODUTOS</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Ocultar ou mostrar pesquisa</translation>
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
        <translation>Código do produto</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>Artigos do produto</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produtos</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Ativar a ordenação da tabela</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>Stock / inventário</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Mostrar imagem</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Adicionar nova...</translation>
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
        <translation>FAÇA DUPLO CLIQUE NUMA LINHA DA TABELA PARA SELECIONAR O PRODUTO</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome do produto</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>Artigos por unidade</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nome da unidade</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nome da subunidade</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Imprimir unidade</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Taxa de %1</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fornecedor</translation>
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
        <translation>Data de validade</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Local de armazenamento</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Custo de compra</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Preço de venda sem %1</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Subquantidade</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>Botão do POS</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Desconto</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Nível de reposição</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Quantidade de reposição</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;IMPORTANTE:&lt;/b&gt; O caminho da pasta de imagens não está definido. Abra as definições, defina o caminho da pasta de imagens e coloque nela todas as imagens dos seus produtos.&lt;br&gt;&lt;b&gt;DICA:&lt;/b&gt; Pode fazer duplo clique em qualquer linha para abrir ou editar os dados do produto.&lt;/b&gt;&lt;br&gt; O utilitário de importação permite importar novos produtos ou atualizar produtos existentes. Atualize as informações dos produtos no ficheiro CSV e clique no botão Importar. Todos os produtos e o inventário serão atualizados  com as novas informações. Pode abrir e editar este ficheiro CSV no Excel ou noutro programa à sua escolha.</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;DICA:&lt;/b&gt; Pode fazer duplo clique em qualquer linha para abrir ou editar os dados do produto.&lt;/b&gt;&lt;br&gt; O utilitário de importação permite importar novos produtos ou atualizar produtos existentes. Atualize as informações dos produtos no ficheiro CSV e clique no botão Importar. Todos os produtos e o inventário serão atualizados  com as novas informações. Pode abrir e editar este ficheiro CSV no Excel ou noutro programa à sua escolha.&lt;br&gt;&lt;b&gt;EDIÇÃO DE STOCK&lt;/b&gt; Depois de selecionar o produto no separador Produtos, o stock ou inventário correspondente aparece no segundo separador. Os botões Adicionar, Editar e Eliminar funcionam de acordo com o separador selecionado.&lt;br&gt;&lt;b&gt;OCULTAR OU MOSTRAR COLUNAS&lt;/b&gt; Se clicar com o botão direito em qualquer parte da tabela, será apresentado um menu de contexto. Com este menu pode ocultar ou mostrar facilmente as colunas para uma melhor visibilidade&lt;br&gt;&lt;b&gt;ATALHO DA TECLA ENTER&lt;/b&gt; Premir Enter num campo de pesquisa equivale a premir o botão Procurar.</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Gestão de produtos</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Imagem não encontrada na pasta de imagens: </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>SELECIONE O PRODUTO NO SEPARADOR PRODUTOS E DEPOIS CLIQUE NO SEPARADOR INVENTÁRIO PARA EDITAR O STOCK.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>SELECIONE UM PRODUTO NO SEPARADOR PRODUTOS E DEPOIS CLIQUE NO SEPARADOR INVENTÁRIO PARA EDITAR O STOCK.</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>SELECIONE O STOCK NO SEPARADOR INVENTÁRIO PARA O EDITAR</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>SELECIONE OS PRODUTOS A ELIMINAR</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>Eliminar produto</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>Pretende mesmo eliminar [%1] produtos selecionados?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>Não é possível eliminar o produto com o código [%1] porque existe inventário deste produto. Elimine primeiro o stock no separador de inventário e depois o produto.</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>Não é possível eliminar o produto com o código [%1] porque existe uma ordem de compra deste produto. Elimine primeiro a ordem de compra deste produto e depois o produto.</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>Não é possível eliminar este produto devido a um erro do sistema.</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>SELECIONE O STOCK A ELIMINAR</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>Eliminar inventário</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>Pretende mesmo eliminar [%1] stocks selecionados?</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>Não foi possível eliminar %1 dos stocks selecionados.</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>RELATÓRIO DE PRODUTOS</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>Aguarde...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>DATA DE VALIDADE</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>Gerir compras</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>GESTÃO DE COMPRAS</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Ocultar ou mostrar pesquisa</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Nome do fornecedor</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Estado da OC</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Estado do pagamento</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>Data de entrega   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>Data de envio   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Ordens de compra</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Ativar a ordenação da tabela</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Adicionar nova...</translation>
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
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Data de entrega</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NENHUM</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fornecedor</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>Última modificação</translation>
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
        <translation>Montante pago</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>Eliminar ordens de compra</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>Pretende mesmo eliminar %1 ordem(ns) de compra selecionada(s)?</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>Não foi possível eliminar estas ordens de compra, que se mantêm como estavam: %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>RELATÓRIO DE ORDENS DE COMPRA</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>A gerar ficheiro PDF...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>A iniciar o cliente de e-mail...</translation>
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
        <translation>Idioma</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> ficheiro de definições de idioma não encontrado. Contacte o suporte e instale as definições de idioma pretendidas.</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>O Tillvane Network já está em execução para este usuário. Apenas uma cópia é executada por vez: mude para a janela dela.</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>Não foi possível criar o arquivo %1: %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>Não foi possível ler o estoque, então nenhum arquivo foi gravado: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>Não foi possível gravar o arquivo %1 por completo: %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Dados exportados com sucesso para o arquivo %1</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Exportação do estoque</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>O estoque completo e os dados dos produtos serão exportados para um arquivo de texto com extensão CSV. Os dados serão delimitados por vírgula, ponto e vírgula ou tabulação, conforme a escolha na janela de configurações. Depois da exportação, você pode abrir este arquivo no Excel ou em outro programa de sua escolha para visualizar, imprimir ou usar como desejar. Após alterar o arquivo, você pode atualizar o estoque novamente com ele pela ferramenta de importação.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Modelo de importação</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>Modelo de importação gerado com sucesso e salvo no arquivo %1</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>Arquivo de importação de exemplo</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>Arquivo de importação de exemplo gerado com sucesso e salvo no arquivo %1</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>Substituir arquivo</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>O arquivo já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Importação/Atualização</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>Importação/atualização concluída, %1 registros processados.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>%1 registros processados. Ocorreram erros durante o processamento. Não foi possível gravar o registro de importação %2, por isso as linhas com erro não estão listadas.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>%1 registros processados. Ocorreram erros durante o processamento. Os erros foram anotados em um arquivo de registro; verifique o registro de importação %2.<byte value="xd"/>
<byte value="xd"/>
Deseja abrir o arquivo de registro agora?</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>Não foi possível ler o arquivo até o fim: %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Definições de pagamento rápido</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>Definições de pagamento rápido do ponto de venda</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>Combinação de teclas</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>Montante pago em Rs</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>Montante pago em </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>O montante não é válido.</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>Atalhos guardados com êxito.</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>Logótipo do talão pequeno</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>Imprimir o  logótipo no talão pequeno         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>Tamanho do logótipo no talão pequeno</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>Configuração de página da impressora de talões pequenos</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Direção de impressão</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>Largura do papel [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>Altura do papel [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>Margem esquerda [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>Margem direita [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>Margem superior [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>Margem inferior [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Gaveta de dinheiro</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>A gaveta de dinheiro pode ser ligada à impressora de talões e configurada através do controlador da impressora. Consulte o manual da impressora de talões e as definições do controlador. </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>Direção de cabeça para baixo</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>Direção direita</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>Impressão em PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>O ficheiro [%1] já está aberto ou bloqueado. Feche este ficheiro PDF e imprima novamente.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir para PDF</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Altere as definições da impressora de relatórios na janela de definições. Atualmente está configurada para imprimir para um ficheiro PDF.</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Altere as definições da impressora do ponto de venda na janela de definições. Atualmente está configurada para imprimir para um ficheiro PDF.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Impressão secundária para PDF</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Altere as definições da impressora secundária do ponto de venda na janela de definições. Atualmente está configurada para imprimir para um ficheiro PDF.</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>&amp;Fechar...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>A data de início %1 é posterior à data de fim %2. Escolha as datas novamente.</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>Relatório financeiro</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>Relatório de despesas</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Relatório de quantidade e valor de stock</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>RELATÓRIO FINANCEIRO (HOJE)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>RELATÓRIO FINANCEIRO (ONTEM)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>RELATÓRIO FINANCEIRO (ÚLTIMOS 7 DIAS)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>RELATÓRIO FINANCEIRO (ÚLTIMOS 30 DIAS)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>RELATÓRIO FINANCEIRO</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>RELATÓRIO DE DESPESAS (HOJE)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>RELATÓRIO DE DESPESAS (ONTEM)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>RELATÓRIO DE DESPESAS (ÚLTIMOS 7 DIAS)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>RELATÓRIO DE DESPESAS (ÚLTIMOS 30 DIAS)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>RELATÓRIO DE DESPESAS</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>Parâmetro do relatório</translation>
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
        <translation>Data de início</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>Data de fim  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>Impressão em PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>O ficheiro [%1] já está aberto ou bloqueado. Feche este ficheiro PDF e imprima novamente.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir para PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Altere as definições da impressora de relatórios na janela de definições. Atualmente está configurada para imprimir para um ficheiro PDF.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>A processar a linha %1 de %2 para impressão...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>Não foi possível ler todas as linhas do servidor de bases de dados, por isso nenhum ficheiro PDF foi escrito. Tente novamente.</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>Não foi possível ler todas as linhas do servidor de bases de dados, por isso o relatório não foi impresso. Tente novamente.</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>Não impresso, mais largo do que a página: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>Esta lista imprime-se em cerca de %1 páginas (%2 linhas). Imprimi-las todas?</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>Visualizador de relatórios</translation>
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
        <translation>DATA DE INÍCIO :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>DATA DE FIM :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>Ocultar ou mostrar resumo</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>Vendas totais</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Custo de compra</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>Custo de compra dos artigos vendidos</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>Vendas líquidas</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Desconto total</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>Imposto sobre vendas total</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>Artigos vendidos</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>Artigos devolvidos</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>Despesas totais</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>Ver resultados agrupados por</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>Assinale esta caixa para ver os artigos devolvidos</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>Ver despesas agrupadas por</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>Despesas individuais</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>Filtrar resultados por fornecedor</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>Quantidade em stock</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>Valor total de compra</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Ativar a ordenação da tabela</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>Adicionar à ordem de compra</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>DATA DE INÍCIO : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>DATA DE FIM : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>Filtrar por categoria</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Ocultar ou mostrar colunas</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Ocultar ou mostrar colunas&lt;/b&gt; Se clicar com o botão direito em qualquer parte da tabela, será apresentado um menu de contexto. Com este menu pode ocultar ou mostrar facilmente as colunas para uma melhor visibilidade&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Assinale todas as colunas que pretende mostrar</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Ocultar/mostrar colunas</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>RESULTADOS AGRUPADOS POR DATA</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>RESULTADOS AGRUPADOS POR CLIENTE</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>RESULTADOS AGRUPADOS POR PRODUTO</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>RESULTADOS AGRUPADOS POR UTILIZADOR</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>RESULTADOS AGRUPADOS POR CATEGORIA</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>A processar a linha %1 de %2 para impressão...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimir para PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Altere as definições da impressora de relatórios na janela de definições. Atualmente está configurada para imprimir para um ficheiro PDF.</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>A imprimir o documento, aguarde...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>A gerar documento PDF, aguarde...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>Artigos comprados</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>Despesas totais : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>Vendas totais : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>Custo de compra total (artigos vendidos) : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>Vendas líquidas (artigos vendidos) : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[Vendas líquidas = Vendas - Custo de compra dos artigos vendidos] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>Desconto total : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>Total de artigos vendidos : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>Total de artigos devolvidos : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>Total de %1 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>QUANTIDADE EM STOCK</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>VALOR DO STOCK</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORIA</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>DATA DE INÍCIO</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>DATA DE FIM</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>DATA</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>UTILIZADOR</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>CLIENTE</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>PRODUTO</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>VENDAS</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>ITENS VENDIDOS</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>SUBITENS VENDIDOS</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>DESCONTO</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>CUSTO DE COMPRA</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>DEVOLUÇÕES</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>ITENS DEVOLVIDOS</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>SUBITENS DEVOLVIDOS</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>DESCRIÇÃO</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>TOTAL DE DESPESAS</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>CÓDIGO DE STOCK</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>QUANTIDADE</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>FORNECEDOR</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>LOTE</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>LOCALIZAÇÃO</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>VALOR DE VENDA</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>PREÇO DE COMPRA</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>VALIDADE</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>UNIDADE</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>ID DO PRODUTO</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>Não foi possível ler o relatório do servidor de banco de dados, por isso ele não é exibido. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>Relatórios financeiros</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>Relatório financeiro do dia atual</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>Relatório financeiro do último dia</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>Relatório financeiro dos últimos 7 dias</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>Relatório financeiro dos últimos 30 dias</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>Relatório financeiro de um período específico</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>Ver relatório financeiro</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>Relatórios de despesas</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>Relatório de despesas do dia atual</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>Relatório de despesas do último dia</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>Relatório de despesas dos últimos 7 dias</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>Relatório de despesas dos últimos 30 dias</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>Relatório de despesas de um período específico</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>Ver relatório de despesas</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>Relatórios de inventário</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>Produtos com stock baixo</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>Stock que expira num número específico de dias</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>Stock que expira nos próximos seis meses</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>Produtos sem stock</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Relatório de quantidade e valor de stock</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>Ver relatório de inventário</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Relatório de vendas</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>As vendas totais apresentadas neste relatório são arredondadas de acordo com as casas decimais definidas na janela de definições. Por exemplo, se as casas decimais estiverem definidas como 0, os números serão arredondados da seguinte forma</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>O valor de stock baixo tem de ser um número inteiro, como 5.</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>O número de dias tem de ser um número inteiro, como 30.</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>NÍVEL DE STOCK INFERIOR A (%1)</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>ITENS QUE VENCEM EM (%1) DIAS</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>ITENS QUE VENCEM EM SEIS MESES</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>ARTIGOS SEM STOCK</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>Devolvido: %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 e %2 subunidades</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>a linha de %1 x %2 (estoque %3) da venda %4</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>a linha devolvida de %1 x %2 (estoque %3) da venda %4</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>a abertura de uma nova venda</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>a exclusão da venda %1</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>a exclusão de uma linha da venda %1</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>o pagamento da venda %1</translation>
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
        <translation>Linha </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Cliente:</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>A SUA POUPANÇA TOTAL: %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Número do talão</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Número da fatura</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data de vencimento</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Data de envio</translation>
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
        <translation>Enviar para</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Preço unitário</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Desconto</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total da linha</translation>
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
        <translation>Pago</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Montante em dívida</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>Método de pagamento</translation>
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
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>Gestão de vendas</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>GESTÃO DE VENDAS</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Ocultar ou mostrar pesquisa</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>Número do talão ou da fatura</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>Data da transação   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Nome do cliente</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Data de vencimento</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>Selecionar tipo de venda</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Estado do pagamento</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Vendas</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Ativar a ordenação da tabela</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>Detalhes da venda</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>Abrir no POS</translation>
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
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>SELECIONE UMA LINHA DA TABELA COM UM CLIQUE E DEPOIS PRIMA O BOTÃO SELECIONAR</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>NENHUM</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NÃO PAGO</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PAGO PARCIALMENTE</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGO</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>TALÕES DE VENDA</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>FATURAS DE VENDA</translation>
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
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Montante em dívida</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>Tipo de venda</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Data de envio</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID do cliente</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>Enviar para a morada do cliente?</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>Nome de envio</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Morada de envio</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>Contacto de envio</translation>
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
        <translation>Desconto total</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>Tipo de pagamento</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Número de referência</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>ID da loja</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ID do terminal</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>Índice do artigo</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Nome do produto</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Preço de compra</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Preço de venda</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>Subartigos</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Desconto</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Total da linha</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>Custo de compra da linha</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>Código de stock / código de barras</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>Artigos por unidade</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Nome da unidade</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Nome da subunidade</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>Imprimir unidade?</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Taxa de imposto</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Devolvido</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Detalhes da venda</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Clique no separador &apos;Detalhes da venda&apos; para ver os detalhes desta venda. Todos os artigos individuais são listados nesse separador. Também pode fazer duplo clique na linha para ir diretamente para a página de detalhes.&lt;/p&gt; &lt;p&gt;&lt;b&gt;OCULTAR OU MOSTRAR COLUNAS&lt;/b&gt; Se clicar com o botão direito em qualquer parte da tabela, será apresentado um menu de contexto. Com este menu pode ocultar ou mostrar facilmente as colunas para uma melhor visibilidade&lt;/p&gt;&lt;p&gt;&lt;b&gt;DICA: ATALHO DA TECLA ENTER&lt;/b&gt; Premir Enter num campo de pesquisa equivale a premir o botão Procurar.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>Eliminar venda</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>Selecione uma linha da tabela de vendas e depois prima Eliminar.</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>Pretende mesmo eliminar [%1] vendas selecionadas e os respetivos detalhes?</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>Não foi possível eliminar estas vendas, que foram mantidas na íntegra: %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>Abrir venda</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>Nenhuma linha selecionada. Selecione primeiro uma linha.</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>RELATÓRIO DE VENDAS</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>Ainda não se sabe se estas vendas foram excluídas: %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>FATURA</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>TALÃO</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>NÃO PAGO</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>PAGO PARCIALMENTE</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>PAGO</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ABERTA</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NÃO</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>NÃO SELECIONADO</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>Funções e permissões de utilizadores</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>Gerir funções e permissões de utilizadores...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>Perguntas de segurança</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>Perguntas de segurança para o nome de utilizador:</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>P1. Qual era o nome da sua escola primária?</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>P2. Em que cidade ou vila vive a sua irmã ou o seu irmão?</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>P3. Qual era o nome do seu professor preferido?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>Responda a todas as perguntas.</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>Ocorreu um erro ao guardar as respostas de segurança. Tente novamente.</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>As respostas de segurança foram atualizadas com êxito. Ser-lhe-á pedido que responda a estas perguntas caso se esqueça da palavra-passe. Anote estas respostas num local seguro.</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>As respostas de segurança foram adicionadas com êxito. Ser-lhe-á pedido que responda a estas perguntas caso se esqueça da palavra-passe. Anote estas respostas num local seguro.</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>Verificação concluída com êxito. Vai agora iniciar sessão no sistema e poderá repor a sua palavra-passe na janela Utilizadores.</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>A verificação falhou. Tente novamente.</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>Demasiadas respostas erradas. Tente novamente dentro de %1 s.</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>Seletor</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>Desmarque todas as colunas que não pretende imprimir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Login no servidor de banco de dados</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>Para alterar os bancos de dados é necessário um login no servidor de banco de dados.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de usuário</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>O servidor de banco de dados recusou este login.</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>O servidor de bases de dados %1, porta %2 não está acessível. Verifique se está a funcionar e se as definições de ligação o indicam.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>Este início de sessão do servidor de bases de dados não pode escrever na base de dados de inventário.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>Este início de sessão no servidor de bases de dados não pode escrever na base de dados de inventário da loja. Sem nenhuma escolhida neste computador, tem de poder escrever em cada base de dados de inventário que o início de sessão guardado deste computador alcança.</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>Definições do servidor</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>Ligação ao servidor de base de dados MySQL</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Nome da ligação</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>Nome da ligação. Ex.: Servidor local</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>Introduza o IP ou o nome do servidor</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Porta do servidor</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>Porta MySQL, ex.: 3306</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>Introduza o utilizador da base de dados MySQL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>Introduza a palavra-passe do utilizador MySQL</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Mostrar palavra-passe</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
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
        <translation>&lt;p&gt;O Tillvane Network guarda os seus dados num &lt;b&gt;servidor de base de dados MySQL&lt;/b&gt;. O servidor tem de estar instalado e em execução, neste computador, noutro computador da sua rede ou alojado noutro local.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Endereço do servidor:&lt;/b&gt; o endereço IP ou o nome do computador do servidor. Introduza &lt;b&gt;localhost&lt;/b&gt; ou &lt;b&gt;127.0.0.1&lt;/b&gt; se o servidor for executado neste computador.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Porta do servidor:&lt;/b&gt; a porta em que o servidor escuta; a porta predefinida é &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Nome de utilizador:&lt;/b&gt; um utilizador MySQL; o utilizador predefinido é &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Palavra-passe:&lt;/b&gt; a palavra-passe escolhida para este utilizador quando o servidor foi instalado.&lt;/p&gt;&lt;p&gt;Prima &lt;b&gt;Testar&lt;/b&gt; para verificar a ligação e depois &lt;b&gt;Guardar&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Como instalar um servidor MySQL: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;Guia de instalação do MySQL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>A ligar à base de dados...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>Ligação ao servidor</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>Ligação ao servidor BEM-SUCEDIDA!</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>A ligação ao servidor FALHOU!. Verifique todos os parâmetros.</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>A ligação ao servidor FALHOU! com estas definições, que não foram guardadas. Verifique todos os parâmetros.</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>Guardar outro início de sessão do servidor de bases de dados antes de alguém ter iniciado sessão requer a palavra-passe do início de sessão guardado, ou um início de sessão do servidor de bases de dados que possa escrever na base de dados de inventário.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moeda</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Imposto</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impressão</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>Talão pequeno</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Ponto de venda</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Visor do cliente</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Imagens de produtos</translation>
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
        <translation>Troco: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Data : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>Talão n.º : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>Cliente : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>Atendido por : %1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qtd.</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Preço unitário</translation>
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
        <translation>Total geral: %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>Pago: %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>Montante em dívida: %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>Desconto total: %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>Método de pagamento: %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>a transferência de %1 unidades do estoque %2 para o estoque %3</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>a transferência de %1 unidades do estoque %2 para um novo lote</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>o recebimento de %1 unidades do item de pedido %2</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>a alteração do estoque %1</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Clique aqui para desativar ou ativar os cálculos do imposto sobre vendas&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>Ativar taxas de imposto e cálculos de imposto</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>Se o imposto estiver desativado, não serão apresentadas informações fiscais nos talões nem nas ordens de compra.</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>Nome do imposto sobre vendas</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Defina de acordo com as convenções fiscais locais. Será apresentado nos talões&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>Exemplo: IVA, GST, Imposto</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>Taxas de imposto</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>Definir várias taxas de imposto e atribuí-las a diferentes categorias fiscais de produtos</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>Taxa de imposto A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>Taxa de imposto B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>Taxa de imposto C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>Casas decimais da taxa de imposto</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>Arredondamento do imposto sobre vendas</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>Arredondar por defeito        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>Arredondar por excesso        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>Valor mais próximo        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>O que é isto?</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>Definições de impostos</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>Introduza um valor numérico de 2 a 6 para as casas decimais do imposto</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>A taxa de imposto A não é válida. Introduza um valor numérico com no máximo %1 casas decimais. Exemplo 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>A taxa de imposto B não é válida. Introduza um valor numérico com no máximo %1 casas decimais. Exemplo 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>A taxa de imposto C não é válida. Introduza um valor numérico com no máximo %1 casas decimais. Exemplo 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>Desativar o imposto?</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>Tem a certeza de que pretende desativar o imposto sobre vendas no sistema? A taxa de imposto será definida como 0 para todos os produtos e stocks do sistema. Não serão apresentadas informações fiscais nos talões, faturas e ordens de compra.</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>Não foi possível definir como 0 as taxas de imposto dos produtos, pelo que o imposto continua ativado.
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>Arredondamento do imposto sobre vendas</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Em muitos casos, algumas leis estaduais e locais exigem o arredondamento do imposto por excesso; nesse caso, selecione a opção Arredondar por excesso. O exemplo seguinte ilustra a diferença.&lt;/p&gt;&lt;p&gt;Suponha que a taxa de imposto de um produto é 7.25% e que o preço do produto sem imposto é 10. Depois de aplicar o imposto, o preço passa a 10.725. Se a sua moeda for o USD, terá de arredondar este valor. Se for selecionada a primeira opção &lt;b&gt;Valor mais próximo&lt;/b&gt;, o valor arredondado será 10.72; se for selecionada a segunda opção &lt;b&gt;Arredondar por excesso&lt;/b&gt;, será 10.73. É uma diferença mínima, mas alguns países e estados exigem o arredondamento por excesso do último dígito significativo após a vírgula.&lt;/p&gt; &lt;p&gt;Outro exemplo: o montante antes do arredondamento é 10.726. Em ambos os casos, após o arredondamento, o valor será 10.73. Se o montante antes do arredondamento for, por exemplo, 10.724, em ambos os casos o montante final será 10.72. Assim, a diferença só existe quando o terceiro dígito decimal é 5. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>A conexão com o servidor de banco de dados não está aberta.</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>O servidor de banco de dados encerrou a operação antes de ela ser salva.</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>Outros caixas alteraram os mesmos registros ao mesmo tempo, repetidamente; a alteração não foi salva. Tente novamente.</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>Outras caixas estão a alterar os mesmos registos ao mesmo tempo. A aguardar para guardar %1...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>A ligar novamente ao servidor de base de dados para guardar %1...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>A alteração anterior dos mesmos registos pode ou não ter sido guardada, como acabou de ser informado: verifique-a primeiro à mão. Deve %1 ser guardado também?</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>Outra caixa ou uma tarefa no servidor de base de dados manteve os registos bloqueados durante demasiado tempo; a alteração não foi guardada. Tente novamente.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>A conexão com o servidor de banco de dados caiu enquanto a alteração era salva, e o servidor não respondeu a tempo se ela foi salva: ela pode estar salva. Isso será consultado assim que o servidor responder, antes da próxima alteração, e você saberá então se ela foi salva.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>A conexão com o servidor de banco de dados caiu enquanto uma alteração era salva. Aguardando o servidor dizer se %1 foi salvo...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>uma alteração</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>Alteração anterior</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>O servidor agora informa o que aconteceu com uma alteração anterior de resultado desconhecido: %1 foi salvo.</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>O servidor agora informa o que aconteceu com uma alteração anterior de resultado desconhecido: %1 não foi salvo.</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>O servidor ainda não informou se %1 foi salvo, então nada mais foi feito. Tente novamente quando o servidor responder.</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>O programa ainda está aguardando a resposta do servidor de banco de dados; nada foi feito.</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>O servidor já não consegue dizer o que aconteceu a uma alteração anterior de resultado desconhecido: %1 pode ter sido gravado ou não, pois o seu registo tinha mais de %2 dias e foi limpo. Verifique à mão.</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>Alterações de resultado desconhecido</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>Não foi possível ler o ficheiro que guarda as alterações de resultado ainda desconhecido, %1 (%2). Foi posto de parte como %3 e as alterações que possa conter não são consultadas: mande-o verificar. As alterações que este programa guarda mantêm-se.</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>Não foi possível ler o ficheiro que guarda as alterações de resultado ainda desconhecido, %1 (%2), nem pô-lo de parte, e as alterações que possa conter não são consultadas: mande-o verificar. As alterações que este programa guarda mantêm-se enquanto ele estiver a correr.</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>Não foi possível escrever em %1 as alterações de resultado ainda desconhecido (%2). O programa guarda-as e consulta-as quando o servidor responder, mas um programa reiniciado não as conheceria: mantenha-o a correr até lá e mande verificar o ficheiro.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um ficheiro</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>não é uma lista de alterações</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>Nada foi feito: %1 não foi gravado de novo.</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>Gravar de novo?</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>A alteração anterior dos mesmos registos foi gravada, como lhe foi dito agora. %1 deve ser gravado também?</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>Aguardando que o servidor de banco de dados salve %1...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>&quot;%1&quot; não é uma data no formato %2.</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>Verificação de versão</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>O serviço de versões não está acessível. Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>Tem a versão mais recente de %1</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>A versão mais recente ( %1 ) está disponível para transferência. Pretende transferi-la agora?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Nova versão</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>O anfitrião do serviço de versões não foi encontrado. Verifique a ligação deste computador à Internet e tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>O serviço de versões recusou a ligação. Tente novamente mais tarde.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Clique aqui para ver os tutoriais do Tillvane&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>Não voltar a mostrar esta mensagem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Bem-vindo ao</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>Vendas, stock, compras e relatórios para a sua loja, em cada caixa da sua rede.</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>Ficheiro escrito</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>O ficheiro foi escrito em:
%1

Não foi possível iniciar nenhum programa para o mostrar; abra-o a partir dessa pasta.</translation>
    </message>
</context>
</TS>
