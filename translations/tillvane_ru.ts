<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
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
        <translation>Проверить версию</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;ПОДДЕРЖКА: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;САЙТ: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Подписывайтесь на Tillvane в Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;ДАННОЕ ПРОГРАММНОЕ ОБЕСПЕЧЕНИЕ ПРЕДОСТАВЛЯЕТСЯ КОМПАНИЕЙ ORBELIN &amp;quot;КАК ЕСТЬ&amp;quot;, БЕЗ КАКИХ-ЛИБО ГАРАНТИЙ, ЯВНЫХ ИЛИ ПОДРАЗУМЕВАЕМЫХ, ВКЛЮЧАЯ, НО НЕ ОГРАНИЧИВАЯСЬ, ГАРАНТИИ КОНСТРУКЦИИ, ТОВАРНОЙ ПРИГОДНОСТИ И ПРИГОДНОСТИ ДЛЯ КОНКРЕТНОЙ ЦЕЛИ. НИ ПРИ КАКИХ ОБСТОЯТЕЛЬСТВАХ ORBELIN НЕ НЕСЁТ ОТВЕТСТВЕННОСТИ ЗА ПРЯМЫЕ, КОСВЕННЫЕ, СЛУЧАЙНЫЕ, СПЕЦИАЛЬНЫЕ, ШТРАФНЫЕ ИЛИ ПОСЛЕДУЮЩИЕ УБЫТКИ, ВОЗНИКШИЕ КАКИМ-ЛИБО ОБРАЗОМ В РЕЗУЛЬТАТЕ ИСПОЛЬЗОВАНИЯ ДАННОГО ПРОГРАММНОГО ОБЕСПЕЧЕНИЯ, ДАЖЕ ЕСЛИ ОНА БЫЛА ПРЕДУПРЕЖДЕНА О ВОЗМОЖНОСТИ ТАКИХ УБЫТКОВ.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>Сторонние компоненты</translation>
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
        <translation>Это программное обеспечение использует библиотеки Qt по лицензии LGPL. Копия лицензии Qt LGPL прилагается к установке. 

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C — клиентская библиотека для подключения к серверу базы данных, по лицензии GNU Lesser General Public License версии 2.1:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint — библиотека кодирования символов штрихкодов, по лицензии BSD 3-clause:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Тема значков Tango — источник большинства значков программы, передана авторами в общественное достояние:
http://tango.freedesktop.org/Tango_Icon_Library

Остальные изображения программы нарисованы специально для неё и распространяются по её лицензии.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>Добавить/изменить расход</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>Изменить категории расходов...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>Дата расхода</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>Введите сумму расхода и нажмите Enter </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>Введите здесь описание расхода. Например, транспортные расходы от офиса до клиента. </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>Не удаётся найти или создать категорию расходов «%1». Расход не записан.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>Выберите категорию расхода</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>Неверная сумма. Пример: 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>Слишком длинное описание: не более %1 символов.</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>%1%2 обновлено в категории %3 </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>%1%2 добавлено в категорию %3 </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>Ошибка: не удаётся обновить запись о расходе.</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>Ошибка: не удаётся добавить новый расход.</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>Добавить позицию заказа поставщику</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>Позиция заказа поставщику</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Товары</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Код товара</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>Штрихкод или код товара</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Введите код товара и нажмите Enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>Поиск позиции</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Закупочная цена</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>Без</translation>
    </message>
    <message>
        <source>With</source>
        <translation>С</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>Количество к заказу</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Сумма по строке</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>Сведения о позиции</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Наименование товара</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>За единицу</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Запас</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>Цена закупки</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>Общий запас</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>Поиск запаса...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>Сведения о полученном товаре</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>Код товара  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Заказанное количество</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>Всего получено  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>Полученное количество</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>Введите полученное количество</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>Добавить к существующему запасу       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Если флажок не установлен, для этого товара будет создан новый запас&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>Выберите код запаса</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>Количество единиц в запасе</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>Создать новый запас</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>Введите новый код запаса</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>Автоматически создать новый код запаса         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>Партия  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Введите, если есть</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>Есть срок годности</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Место хранения</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>Цена продажи  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>Скидка  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Точка заказа</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Количество дозаказа</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Добавить позицию</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>Обновить позицию</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>Обновить запас</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Без %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>С %1</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>%1 за единицу</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Ставка %1</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Найдите товар и нажмите Enter</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>Товар с кодом %1 не найден</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>Введите допустимый код товара</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>Введите допустимую цену за единицу товара</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>Введите допустимое количество заказа</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>Укажите допустимый код товара.</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>Выберите запас или снимите флажок «Добавить к существующему запасу»</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>Ошибка при добавлении позиции закупки.</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>Позиция успешно добавлена в заказ поставщику.</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>Ошибка при обновлении позиции закупки.</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>Позиция закупки успешно обновлена.</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>Обновить позицию заказа поставщику</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>Просмотр позиции заказа поставщику</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>Принять и обновить запас</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Принять товар</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;В этом окне можно принять заказанные товары и добавить их на склад.&lt;/p&gt; &lt;p&gt;Указанные здесь данные о запасе будут использованы для добавления позиции заказа поставщику на склад. Можно принять закупленное количество полностью или частично. Также можно указать, добавить ли полученные товары к существующим запасам или создать новые.&lt;p&gt;&lt;p&gt;После обновления запаса не забудьте изменить статус заказа поставщику на &lt;b&gt;ЧАСТИЧНО ПОЛУЧЕН&lt;/b&gt; или &lt;b&gt;ПОЛУЧЕН&lt;/b&gt;. Если вы получили все заказанные товары и добавили их на склад, установите статус &lt;b&gt;ПОЛУЧЕН&lt;/b&gt;, иначе — &lt;b&gt;ЧАСТИЧНО ПОЛУЧЕН&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Здесь можно либо создать новый запас с другой ценой, кодом, сроком годности или номером партии, либо использовать существующий запас. При выборе существующего запаса обновляется только количество, остальные данные на складе не изменяются. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>Введите допустимое число для полученного количества</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>Введите допустимый буквенно-цифровой код запаса</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Ошибка: выберите допустимый срок годности.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Ошибка: введите допустимую цену продажи.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Введите число для точки заказа.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>Введите число для количества дозаказа.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>Неверная скидка. Введите число от 0 до 99%1 99</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>Обновление запаса</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>Запас будет скорректирован согласно указанным данным. Продолжить?</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>Ошибка: код запаса %1 уже существует. Выберите другой.</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>Ошибка: запас %1 больше не существует. Ничего не принято.</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>Ошибка: эта позиция заказа поставщику больше не существует. Ничего не принято.</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>Ошибка при обновлении запаса.</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>Запас успешно обновлён.</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>Партия</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>Поставка не может быть отрицательной. Введите полученное количество.</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>Тогда полученное количество составит %1, больше заказанного (%2). Принять его?</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 слишком длинное: не более %2 символов.</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>Новый код запаса</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>Произошла ошибка при сохранении сведений о запасе.</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>цена за единицу</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>количество к заказу</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>цена продажи</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>скидка</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>Изменить товар</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Сведения о товаре</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>Поиск товара</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>Код товара *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Введите буквенно-цифровой код товара&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>Код товара, штрихкод, UPC, ISBN и т. д.</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>Автоматически создать код товара</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>Если флажок установлен, система создаст идентификатор товара. Он будет использоваться как код товара или штрихкод.</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>Название *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Введите наименование товара</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>При необходимости добавьте описание</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Услуга</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>Установите флажок, если у позиции нет количества. Пример: пополнение мобильного счёта</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>Без количества</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>Категория *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>Управление категориями...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Ставка налога</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>Особая ставка налога  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Показать дополнительные параметры</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Название единицы</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>Напр., Kg или килограмм</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Название подъединицы</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>Напр., g или грамм</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>Подъединиц в единице *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>Напр., введите 1000, если единица — Kg</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Что это?</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Печатать единицу</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>Печатать название единицы в чеках и заказах поставщикам</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>Выбрать изображение...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>Добавить запас...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Добавить товар</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>Обновить товар</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>Добавить новый</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Ставка %1</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>Особая ставка %1  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>Ставка налога отключена</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Найдите товар и нажмите Enter, чтобы выбрать</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Изображение не найдено в папке изображений: </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>Изображение не найдено: </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Папка изображений товаров</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Путь к папке изображений не задан. Откройте окно настроек, укажите путь к папке изображений и поместите в неё все изображения товаров.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>Код товара %1 недопустим.
Разрешены буквы, цифры и специальные символы, не более 50 символов. </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>Код товара %1 уже присвоен другому товару. Введите другой код.</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>Ошибка: введите допустимое наименование товара</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>Ошибка: введите допустимое наименование товара.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>Ошибка: значение «Единиц в упаковке» не может быть &apos;0&apos;. Минимальное значение — 1.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>Ошибка: значение «Единиц в упаковке» не может быть &apos;0&apos;. Минимальное значение — &apos;1&apos;.</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>Ошибка: неверная ставка налога. Введите число (от 0 до 99%1999).</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>Ошибка: выберите категорию товара</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>Системная ошибка: не удаётся добавить товар с кодом %1</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>Не удаётся добавить товар с кодом %1. Этот код уже используется другим товаром.</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>Новый товар с кодом %1 успешно добавлен.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Товар добавлен в базу данных с нулевым запасом. Теперь можно обновить запас этого товара. После нажатия кнопки &lt;b&gt;&apos;Добавить запас&apos;&lt;/b&gt; откроется окно склада &lt;b&gt;Добавить/Изменить&lt;/b&gt;, заполненное данными этого товара. К одному товару можно добавить один или несколько запасов.&lt;/p&gt;&lt;p&gt;Заполните сведения о запасе в окне, которое сейчас откроется. После ввода запаса можно вернуться в это окно и добавить другие товары. &lt;b&gt;Обратите внимание: к одному товару можно добавить несколько запасов с разными кодами запаса или штрихкодами.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;СОВЕТ: КЛАВИША ENTER&lt;/b&gt; Нажатие Enter в поле ввода равносильно нажатию кнопки «Добавить» или «Обновить».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>Новый товар с кодом %1 добавлен, но его запас создать не удалось. Добавьте запас через «Добавить запас...».</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>Ошибка: товар с кодом %1 больше не существует. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>Системная ошибка: не удаётся обновить данные товара.</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>Существующий товар с кодом %1 успешно обновлён</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Изображения товаров</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Укажите путь к &lt;b&gt;Папке изображений товаров&lt;/b&gt; в окне настроек. Поместите все изображения товаров в эту папку и выбирайте их оттуда. Эту папку можно скопировать на другие компьютеры или устройства с Tillvane и указать там путь к &lt;b&gt;Папке изображений товаров&lt;/b&gt; в окне настроек.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Выбор изображения товара</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Файлы изображений (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Печатать название единицы</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;Теперь название единицы будет печататься вместе с количеством в чеках и заказах поставщикам.&lt;/p&gt; &lt;p&gt;Это удобно для таких единиц, как килограмм &lt;b&gt;(Kg), грамм(g),литр (L),миллилитр(ml), дюйм(in), метр(m)&lt;/b&gt;. Как правило, если вы продаёте измеряемые количества, установите этот флажок, иначе оставьте его снятым.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>Справка: единиц в упаковке</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>Эти данные нужны для расчёта цены дробного количества. Чаще всего значение равно 1. Такие товары, как мобильные телефоны, не имеют подъединиц и продаются целиком. Если товар состоит из подъединиц и вы хотите продавать их по отдельности, укажите их число в этом поле. Например, если товар — упаковка из шести бутылок, а вы продаёте бутылки поштучно, введите здесь 6.  Другой пример — товар «сахар 1Kg», который вы продаёте на граммы. Тогда введите 1000.  Если покупатель хочет купить 1,5Kg сахара, на экране кассы введите 1 в поле «Количество» и 500 в поле  «Подколичество». </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>Введите код товара длиной от 1 до 50 символов или позвольте создать его автоматически.</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>Системная ошибка: не удаётся добавить товар %1</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>Не удаётся добавить товар %1. Его сгенерированный код уже используется другим товаром.</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Код товара</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Файл изображения</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 слишком длинное: не более %2 символов.</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>Добавить/изменить заказ поставщику</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Заказ поставщику</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>Номер заказа</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Название поставщика</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>Поставщики...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Выберите в соответствии со статусом заказа поставщику. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>Эл. почта поставщика</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Дата отправки</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Дата доставки</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>Проверить уровни запасов</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>Поиск по складу</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>Отправить заказ поставщику по эл. почте</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Доставка</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Способ доставки</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>Примечания и отметка времени</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>Введите здесь примечания. Они также будут напечатаны в заказе поставщику.</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>Отметка времени заказа поставщику</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Обновить отметку времени</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>Сведения о доставке</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>Доставить на адрес доставки компании</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>Сведения о поставщике</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>Выбранные позиции заказа поставщику</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>Добавить позицию...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Удалить позицию</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>Изменить позицию...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>Принять товар...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Промежуточный итог</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>Налог с продаж</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Оплаченная сумма</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Статус оплаты</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Предварительный просмотр</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Код товара</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>Заказанное количество</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>Всего получено</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Сумма по строке</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Цена продажи</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Номер партии</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Срок годности</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Место хранения</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Название единицы</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>ID запаса / штрихкод</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>Цена за единицу с %1</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>Неверная оплаченная сумма. Пример: 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 слишком длинное: не более %2 символов.</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>Ошибка при сохранении заказа поставщику.</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>Заказ поставщику успешно сохранён.</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>Закрыть?</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Расход по заказу поставщику</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Сумма этого заказа поставщику будет добавлена в расходы. На следующем шаге откроется окно расходов с соответствующими значениями. Проверьте расход и добавьте его.&lt;/p&gt; &lt;p&gt;Это нужно для учёта расходов по заказам поставщикам. Эти расходы будут отражены в отчётах о расходах и финансовых отчётах. Если нужной категории расходов нет, создайте новую. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>Номер заказа поставщику: </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>ЗАКАЗЫ ПОСТАВЩИКАМ</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Принять товар</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Этот статус означает, что заказанные позиции доставлены частично. Выберите позицию заказа поставщику в таблице ниже и нажмите «Принять товар». Откроется новое окно. Заполните все сведения о запасе и обновите запас.&lt;/p&gt; &lt;p&gt;При приёмке товара можно добавить его к существующему запасу или создать новый запас.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; Этот статус означает, что все позиции доставлены. Выберите позицию заказа поставщику в таблице ниже и нажмите «Принять товар». Откроется новое окно. Заполните все сведения о запасе и обновите запас.&lt;/p&gt; &lt;p&gt;При приёмке товара можно добавить его к существующему запасу или создать новый запас.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Статус заказа</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>Закрытый заказ поставщику нельзя будет изменить, но его можно будет просматривать. Действительно закрыть этот заказ поставщику? </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Отметка времени</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>Отметка времени успешно обновлена</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Произошла ошибка. Не удалось обновить отметку времени</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Заказ поставщику может иметь следующие статусы.&lt;/p&gt;&lt;p&gt;&lt;b&gt;ЧЕРНОВИК:&lt;/b&gt; При создании заказа поставщику. Добавьте позиции в список заказа и задайте другие параметры. Можно добавить особые примечания.&lt;/p&gt;&lt;p&gt;&lt;b&gt;ОТПРАВЛЕН:&lt;/b&gt; Установите этот статус, когда заказ отправлен поставщику. Добавьте общую стоимость закупки в расходы, чтобы отслеживать расходы на закупки.&lt;/p&gt;&lt;p&gt;&lt;b&gt;ЧАСТИЧНО ПОЛУЧЕН:&lt;/b&gt; Установите этот статус, когда заказанные товары поступают частями. Не забудьте принять товар кнопкой «Принять товар».&lt;/p&gt;&lt;p&gt;&lt;b&gt;ПОЛУЧЕН:&lt;/b&gt; Установите этот статус, когда все позиции получены от поставщика.&lt;/p&gt;&lt;p&gt;&lt;b&gt;ЗАКРЫТ:&lt;/b&gt; Установите этот статус, когда хотите закрыть заказ поставщику. Закрытый заказ нельзя изменить, он становится доступен только для чтения.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>Просмотр...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>Просмотр заказа поставщику</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>НЕ НАЙДЕНО</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>Выберите поставщика для этого заказа</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>Ошибка при удалении позиции закупки.</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>Позиция не выбрана. Выберите строку или позицию в таблице.</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>Ошибка: не удалось пересчитать цены позиций для нового режима налога. Ничего не изменено.</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>ЗАКАЗ ПОСТАВЩИКУ</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Доставить по адресу</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>№ заказа</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>ЧЕРНОВИК</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>ОТПРАВЛЕН</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>ЧАСТИЧНО ПОЛУЧЕН</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>ПОЛУЧЕН</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>ЗАКРЫТ</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>НЕ ОПЛАЧЕН</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>ЧАСТИЧНО ОПЛАЧЕН</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>ОПЛАЧЕН</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>ОТКЛЮЧИТЬ %1 ДЛЯ ПОЗИЦИЙ ЗАКАЗА</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>ВКЛЮЧИТЬ %1 ДЛЯ ПОЗИЦИЙ ЗАКАЗА</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>Адрес доставки</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>Контакт для доставки</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>Способ доставки</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>Значение низкого запаса должно быть целым числом, например 5.</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>Заказ на закупку отправлен, но его сумма не учтена как расход: ваша роль не может использовать Расходы. Попросите пользователя с Расходами добавить его.</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>Экспорт данных</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>Данные будут экспортированы в текстовый файл с расширением CSV. Они будут разделены запятой или табуляцией, в зависимости от выбора в окне настроек. После экспорта этот файл можно открыть в Excel или другой программе по вашему выбору для просмотра, печати или иной работы. </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Данные успешно экспортированы в файл %1</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>Не все строки удалось прочитать с сервера базы данных, поэтому файл не записан. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Выбрать...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>Выберите папку для резервной копии</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>Выбрать папку...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>Выбрать EXE</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>Файлы Exe (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Склад</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Продажи</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>Программа дампа: mariadb-dump, входящая в клиент MariaDB (mysqldump тоже подходит). Предлагается программа, найденная в PATH; введите или выберите другой путь.</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>Путь к mariadb-dump, например /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>Программа дампа «%1» не является запускаемой программой. Введите или выберите путь к mariadb-dump (или mysqldump).</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>Папка резервной копии «%1» не является существующей папкой. Введите её полный путь или выберите её.</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>Не удалось запустить программу резервного копирования: %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>Программа резервного копирования неожиданно остановилась.</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>Программа резервного копирования завершилась с кодом %1.</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>Программа резервного копирования не записала файл копии.</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>Не выбрана допустимая база данных.</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>База данных %1 «%2»: %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>Резервное копирование успешно завершено. Все данные сохранены в файле SQL. Для восстановления используйте программу MySQL Workbench. Она доступна бесплатно по адресу </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>Резервное копирование НЕ УДАЛОСЬ. Эти базы данных не сохранены:</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>Файл резервной копии &quot;%1&quot; не удалось создать заново (файл с таким именем уже есть, или в папку нельзя писать). Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>Не удалось создать папку модулей входа для программы выгрузки. Попробуйте ещё раз.</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>Генератор штрихкодов</translation>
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
        <translation>Настройки штрихкодов</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>Тип штрихкода</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Ширина штрихкода</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Высота штрихкода</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Интервал между штрихкодами</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>Режим печати</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>Режим макета</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>Количество для печати</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Количество на код</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>Макет печати</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Строк на странице</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Столбцов на странице</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>Значение штрихкода</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>Введите код товара или значение штрихкода</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Наименование товара</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>Введите наименование товара</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>Введите цену товара</translation>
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
        <translation>Печатать название</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>Печатать цену</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>Штрихкод на строку</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>Название товара на строку</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>Цена на строку</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>Копировать изображение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Изображение штрихкода скопировано в буфер обмена. Его можно вставить в документ Word или Excel или в любую другую программу, например Paint. Изображение можно масштабировать, обрезать или изменять, чтобы создать собственный лист штрихкодов для печати.&lt;/p&gt; &lt;p&gt;Если переключиться в режим печати, можно напечатать в PDF с теми же настройками, что использовались при создании этого изображения.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>Генератор штрихкодов</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>Изображение штрихкода скопировано, его можно вставить в другие документы или таблицы.</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>Генератор создаёт этикетки со штрихкодами для значений, введённых в поле на этом экране. Будет создан PDF-файл со всеми этикетками. Сохраните этот файл для печати. Для этого нужен Adobe PDF Reader; установите программу для просмотра PDF. Загрузка файла после создания штрихкодов может занять несколько секунд. Файл можно сохранить в другое место или сразу напечатать. После печати штрихкоды можно использовать для товаров на складе. Сканер штрихкодов будет считывать их и передавать прямо на кассу. Ножницами или резаком лист можно разрезать на отдельные этикетки и наклеить их на товары.</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>Генератор этикеток со штрихкодом</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>Введите в поле одно или несколько значений кодов.</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>Не удалось записать лист этикеток в %1.</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>Не удалось прочитать строки склада: %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>Изменить склад</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>Сведения о товаре</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Код товара</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>Введите здесь код товара</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Введите здесь код товара, соответствующий товар будет выбран&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Товары</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Ставка налога</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>Подъединицы </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>Код запаса/штрихкод</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Введите штрихкод для этого запаса товаров. У одного товара может быть несколько запасов с разными штрихкодами или кодами&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>Автоматически создать код запаса</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Товар</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>Настройка кнопки кассы</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>Показывать как кнопку кассы                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>Сведения о запасе</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>УСЛУГА БЕЗ КОЛИЧЕСТВА</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>Выбрать или добавить запас</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>Выберите существующий запас из списка или добавьте новый</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>Закупочная цена за единицу *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Без налога</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>С налогом</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>Цена продажи *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>Скидка (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>Количество *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Подколичество</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>Есть срок годности</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>Без срока годности</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>Поставщик*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>Показать дополнительные параметры</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Точка заказа</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Если количество опустится ниже этого уровня, новый заказ поставщику будет создан автоматически&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Количество дозаказа</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Номер партии</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>Введите, если есть</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Место хранения</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>Добавить новый запас</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>Найдите товар и нажмите Enter</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Без %1</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>С %1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Ставка %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;В этом окне можно ввести новый запас или обновить существующие запасы товаров.&lt;/p&gt; &lt;p&gt;Сначала выберите товар, введя его код или название, или воспользуйтесь поиском. У каждого товара может быть несколько запасов. Выберите запас для обновления из списка доступных запасов или выберите &lt;b&gt;&apos;Добавить новый&apos;&lt;/b&gt;, чтобы добавить новый запас. Каждому запасу нужно присвоить уникальный код или штрихкод. Первоначально первый запас получает тот же код, что и товар, но его можно изменить в любой момент. У одного товара может быть несколько запасов.&lt;/p&gt;&lt;p&gt;&lt;b&gt;СОВЕТ: КЛАВИША ENTER&lt;/b&gt; Нажатие Enter в поле ввода равносильно нажатию кнопки «Добавить» или «Обновить».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>Обновить складскую позицию</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>Ошибка: система не нашла товар с кодом ( %1 )</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>НЕ НАЙДЕНО</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>Код %1 недопустим. Введите допустимый код длиной от 1 до 50 символов.</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>Ошибка: код %1 уже используется другим запасом. Выберите другой код.</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>Ошибка: выберите допустимый срок годности.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>Ошибка: введите допустимую закупочную цену.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>Ошибка: введите допустимую цену продажи.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>Ошибка: введите число для количества.</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>Ошибка: количество не может быть отрицательным.</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>Введите число для подъединиц.</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>Ошибка: подколичество не может быть отрицательным.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>Введите число для точки заказа.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>Ошибка: введите число для количества дозаказа.</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>Ошибка: неверная скидка. Введите число от 0 до 99%199</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>Ошибка: выберите поставщика из списка или добавьте нового.</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>Ошибка: сначала выберите товар по коду или названию.</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>Запас с кодом %1 успешно обновлён</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>Запас с кодом %1 успешно добавлен</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>Ошибка при добавлении или обновлении запаса</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>Ошибка: запас %1 за это время изменился и теперь составляет %2. Ничего не сохранено; проверьте количество и обновите снова.</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>Ошибка: запас с кодом %1 больше не существует. Ничего не сохранено.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>Введите код запаса длиной от 1 до 50 символов или позвольте создать его автоматически.</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>закупочная цена</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>цена продажи</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>количество</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>подколичество</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>скидка</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Ошибка: %1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>СДАЧА %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Касса</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>Код сканера</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>Показывает, доходят ли отсканированные коды до поля сканера [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>Сканируйте или введите код и нажмите Enter для загрузки</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Товары</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Товар</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>Выбранный товар</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Цена продажи</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>Особая цена</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>Введите код позиции</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>Ввести код позиции [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>Скидка %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>Скидка в процентах от суммы строки</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Скидка</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>Скидка суммой на всю строку</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Удалить позицию</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>Удалить выбранную строку [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Подколичество</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>Добавить позицию</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>Добавить позицию в продажу [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>НАЛОГ</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>ИТОГО</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>ОПЛАЧЕН</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>К ОПЛАТЕ</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>ТИП</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>№ опер.</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>Кнопки товаров</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>Показать все кнопки товаров [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>Предыдущая страница [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>Следующая страница [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>Сведения о счёте</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Номер счёта</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Дата отправки</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Статус оплаты</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Срок оплаты</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Отметка времени</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>Обновить отметку времени</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>Доставка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Способ доставки</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>Доставить на адрес покупателя</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>ПОКУПАТЕЛЬ НЕ ВЫБРАН</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>Отправить покупателю...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>Поиск счёта</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>Сведения о чеке</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Номер чека</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Покупатель</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>Поиск чека</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>Ожидающие оплаты</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>Закрыть экран продажи [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>ЗАКРЫТЬ</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>Дополнительно [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>ЕЩЁ</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>Начать новую продажу [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>НОВАЯ</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>Печать чека или счёта [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>ПЕЧАТЬ</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>Чек или счёт в PDF [F4]</translation>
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
        <translation>Оплатить сумму к оплате и сохранить [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>ОПЛАТИТЬ ДОЛГ</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>Сохранить оплату [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>СОХРАНИТЬ</translation>
    </message>
    <message>
        <source>Park the sale as a pending payment [F9]</source>
        <translation>Отложить продажу в ожидающие оплаты [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>ОПЛАТИТЬ ПОЗЖЕ</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>Режим возврата [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>ВОЗВРАТ</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>Поиск запаса [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>ПОИСК</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>Покупатели [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>ПОКУПАТЕЛИ</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>Переключение между режимом чека и счёта</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>РЕЖИМ
ЧЕКА</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>РЕЖИМ</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>СЧЁТ НА ПРОДАЖУ</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>ТОВАРНЫЙ ЧЕК</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>НЕ ОПЛАЧЕН</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>ЧАСТИЧНО ОПЛАЧЕН</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Номер операции</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>НАЛОГ С ПРОДАЖ</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>ИТОГО %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>ОПЛАЧЕНО %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>К ОПЛАТЕ %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>Скидка %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>Найдите товар и нажмите Enter, чтобы выбрать</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Настройки кассы&lt;/b&gt; Окно настроек открывается кнопкой «Дополнительно» или клавишей F1. Настройте кассу под свою работу и требования с помощью окна настроек.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Экранная цифровая клавиатура&lt;/b&gt; Для сенсорных терминалов предусмотрена виртуальная цифровая клавиатура. Чтобы показать её, нажмите «Ещё» (F1), затем «Показать экранную цифровую клавиатуру».&lt;/p&gt;&lt;p&gt;&lt;b&gt;Горячие клавиши кассы&lt;/b&gt; Разным клавишам на кассе назначены разные функции. Все горячие клавиши можно посмотреть, нажав &lt;b&gt;Ещё&lt;/b&gt; или F1, затем &lt;b&gt;Показать горячие клавиши&lt;/b&gt;. Сочетание &lt;b&gt;Ctrl+K&lt;/b&gt; также откроет руководство в программе просмотра PDF.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Быстрая оплата: &lt;/b&gt; Настройте быструю оплату в окне настроек или в меню «Сервис».&lt;/p&gt;&lt;p&gt;&lt;b&gt;Сканер штрихкодов: &lt;/b&gt;Если вы используете сканер штрихкодов, подключите его к компьютеру или устройству. Экран кассы будет принимать штрихкоды от сканера. Настройте сканер по инструкции в окне настроек кассы. Если сканер не используется, его можно отключить в настройках кассы.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Выбор товара: &lt;/b&gt;Товары можно выбирать кнопками с изображениями на экране или вводить название товара в поле выбора.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>Страница %1 из %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>Страница категорий %1 из %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>ИЗОБРАЖЕНИЕ
 НЕ НАЙДЕНО</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>НЕ ИСПОЛЬЗУЕТСЯ</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Расположение кнопок</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Расположение и размер кнопок товаров&lt;/b&gt;&lt;br&gt;&lt;br&gt;Эти кнопки полностью настраиваются. Вкладку «Кнопки товаров» можно скрыть или показать в окне настроек, в разделе настроек кассы. Также можно изменить размер кнопок и увеличить или уменьшить число строк и столбцов кнопок. Настройки кассы открываются кнопкой «Ещё» или F1, затем кнопкой «Настройки кассы».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>Инициализация дисплея покупателя...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>Не удалось получить данные со склада</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>Ошибка при записи операции. Проверьте подключение к базе данных продаж.</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>Не удалось обновить запас %1, поэтому позиция не добавлена. Проверьте подключение к складской базе данных.</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>Продажа товара, отсутствующего на складе. Обновите запас.</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>Товар отсутствует на складе</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>Этот товар продаётся только целиком. Подколичество должно быть 0.</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>Запрошенное количество недоступно. На складе %1 единиц и %2 подъединиц.</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>Введите допустимую цену продажи.</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>Введите скидку либо в %, либо суммой в %1, но не то и другое.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>Неверная скидка. Введите скидку от 0 до 99%199 (%).</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>Неверная скидка. Введите допустимое значение скидки. Пример %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>Количество не может быть отрицательным. Для возвратов используйте режим возврата.</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>Подколичество не может быть отрицательным. Для возвратов используйте режим возврата.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Кол.</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>Подкол.</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Сумма по строке</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>Товар отсутствует на складе</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>Товар отсутствует на складе. Всё равно продолжить продажу? Нажмите «Да», чтобы продолжить, или «Нет», чтобы отменить.</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>Выбран режим счёта.</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>РЕЖИМ
СЧЁТА</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>Выбран режим чека, режим счёта отключён.</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>Ничего не изменилось, уже сохранено.</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>Нет продажи для сохранения.</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>Произошла ошибка. Счёт не сохранён.</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>Счёт сохранён.</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>Выбранный покупатель : </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Выбор покупателя</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Выбор покупателя: &lt;/b&gt;Покупатель выбран. Данные покупателя будут напечатаны на крупноформатном счёте или чеке и сохранены в базе данных.  На маленьких чеках будет напечатано имя покупателя. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Как отменить выбор?&lt;/b&gt; Это кнопка-переключатель: после нажатия она остаётся в нажатом (выбранном) состоянии. Нажмите её ещё раз, чтобы отменить выбор покупателя, и кнопка вернётся в обычное состояние.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>Выбор покупателя отменён.</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>ПОКУПАТЕЛЬ ВЫБРАН</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>Отметка времени счёта успешно обновлена</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>Отметка времени чека успешно обновлена</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>Нет продажи, для которой можно обновить отметку времени.</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>Произошла ошибка. Не удалось обновить отметку времени</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>В таблице продаж не выбрана строка.</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>При удалении уже проданной позиции выполняется обратная операция. Запас, общий итог, налог и скидка корректируются соответствующим образом, а товар возвращается на склад.  Tillvane обновляет склад в реальном времени, поэтому все эти шаги необходимы. Система выполняет их автоматически в фоновом режиме. </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>Эта продажа оплачена и сохранена, поэтому её строки нельзя удалить. Для возвратов используйте режим возврата.</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>Эта строка больше не сохранена: её удалили на другой кассе.</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>Запас с кодом %1 не найден, поэтому позиция не удалена.</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>Ошибка при удалении позиции</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Режим возврата</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Система находится в режиме &lt;b&gt;Возврат товаров&lt;/b&gt;. При каждой продаже товары будут возвращаться на склад, а итог — корректироваться. Нажмите кнопку ещё раз, чтобы вернуться в режим &lt;b&gt;Обычная продажа&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Возвращаемый товар можно выбрать кнопками товаров с изображениями, вводом названия товара или его кода. Убедитесь, что количество и скидки совпадают с указанными при продаже. Возвращённый товар будет отражён в системе как отрицательная операция.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>Чтобы настройки вступили в силу, касса будет перезапущена.</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Краткое руководство Tillvane</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Горячие клавиши &amp; краткое руководство: &lt;/b&gt; Tillvane POS откроет краткое руководство и горячие клавиши кассы в программе  просмотра PDF по умолчанию. Его можно распечатать для справки. Этот же документ можно быстро открыть сочетанием клавиш &lt;b&gt;Ctrl+K&lt;/b&gt;: нажмите одновременно Ctrl и K.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Оплата</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>Оплаченная сумма меньше суммы к оплате. Всё равно сохранить в таком виде?</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>Ошибка при записи данных об оплате</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>Добавлено в ожидающие оплаты</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>Оплачено и сохранено.</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Оплатить</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>Функция оплаты заменит текущую оплаченную сумму суммой к оплате, завершит и сохранит текущую продажу. Если нужно сохранить  текущее состояние с текущим значением, нажмите вместо этого кнопку «Сохранить».</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>Продолжить оплату? Нажмите «Да», чтобы продолжить, или «Нет», чтобы отменить.</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>Закрыть кассу?</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>Действительно закрыть кассу?</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>Ошибка при чтении ожидающих оплат.</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>Ожидают (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>Нечего откладывать в ожидающие оплаты. Сначала создайте продажу.</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>В продаже нет позиций. Нечего откладывать в ожидающие оплаты.</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Ожидающая оплата</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Функция &lt;b&gt;Оплатить позже&lt;/b&gt; откладывает текущую продажу в ожидающие оплаты. Это очень удобно, когда нужно отложить оплату одного покупателя и обслужить следующего. Также полезно в ресторанах и кафе, где гость сначала заказывает, а платит позже. Каждый заказ можно отложить в ожидающие оплаты и открыть позже, когда покупатель будет готов заплатить.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>Ошибка при создании ожидающей оплаты.</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>Реквизиты платежа</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>Оплата_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>Эта продажа больше не ожидает оплаты: её взяла другая касса.</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>Ошибка при получении ожидающей оплаты. Проверьте подключение к базе данных продаж.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Печать в PDF</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>Измените настройки принтера кассы в окне настроек. Можно выбрать настольный или чековый принтер. Сейчас настроена печать в PDF-файл. Убедитесь, что установлен Adobe Reader, который нужен для просмотра чека в PDF. Окно настроек открывается кнопкой «Ещё» или F1, затем кнопкой «Настройки».</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Дополнительная печать в PDF</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>Дополнительный принтер служит для одновременной печати на другом принтере. При каждой печати чека, в зависимости от настроек принтера, вторая копия отправляется на дополнительный принтер. Это удобно в ресторанах, когда нужно одновременно печатать на кухонном принтере. Измените настройки дополнительного принтера кассы в окне настроек. Можно выбрать настольный или чековый принтер. Сейчас настроена печать в PDF-файл. Убедитесь, что установлен Adobe Reader, который нужен для просмотра чека в PDF. Окно настроек открывается кнопкой «Ещё» или F1, затем кнопкой «Настройки».</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Направление печати</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Настройки чека:&lt;/b&gt; Настройки чека можно изменить в окне настроек. Настройки по умолчанию рассчитаны на бумагу шириной 3 дюйма или 76,2 мм. Возможно, потребуется изменить и настройки термопринтера. Убедитесь, что на термопринтере выбран режим печати документа, а не постраничная печать. Tillvane печатает чек как документ. Окно настроек открывается кнопкой «Ещё», затем пунктом «Настройки». &lt;/p&gt;&lt;p&gt;&lt;b&gt;Логотип на чеке:&lt;/b&gt; В окне настроек также можно указать, печатать ли логотип на маленьком чеке, и задать его размер.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Направление печати чека:&lt;/b&gt; Направление печати можно изменить в окне настроек, в разделе «Маленький чек». Можно выбрать &lt;b&gt;Вверх ногами&lt;/b&gt; или &lt;b&gt;Обычное&lt;/b&gt;. Выбор влияет на печать чекового принтера и на то, как чек выходит из принтера.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>Печать в PDF</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Файл %1 уже открыт или заблокирован. Закройте этот PDF-файл и повторите печать.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Отправка покупателю по эл. почте: &lt;/b&gt; Система создаст PDF-документ с уникальным именем. Также откроется почтовый клиент по умолчанию на вашем компьютере с готовым к отправке письмом, к которому будет приложен этот PDF. Функция работает с Microsoft Outlook и многими другими почтовыми клиентами. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Расположение созданных PDF: &lt;/b&gt; По умолчанию PDF-документы создаются в следующей папке.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>Покупатель не выбран.</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>Сначала начните новый счёт.</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>Сначала начните новый чек.</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>Создание PDF-файла...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>Запуск почтового клиента...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>Продажа %1 не найдена.</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>Ошибка при чтении продажи. Проверьте подключение к базе данных продаж.</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>Это недопустимый счёт.</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>Это не чек, а счёт.</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>Открыт ожидающий счёт</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>Открыта ожидающая оплата</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>Счёт открыт</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>Товарный чек открыт.</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>Товар с кодом %1 не найден</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>Введите код</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Код товара</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>Товар не выбран. Выберите его, введя название или код.</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>Другие кассы продали из того же запаса в тот же момент, поэтому %1 не добавлен. Введите его ещё раз.</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>Цена продажи не может быть ниже 0.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>Скидка должна быть от 0 до 100 %.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>Скидка должна быть от 0 до суммы строки %1 %2.</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>РЕЖИМ ВОЗВРАТА: вводимые сейчас позиции оформляются как возврат денег. Нажмите F7, чтобы завершить его.</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>Режим возврата выключен: вводимые сейчас позиции продаются.</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>Товар с кодом %1 не найден</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>Код товара %1 недействителен.</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>Неверное количество. Введите числовое значение количества.</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>Неверное число вложений. Введите числовое значение вложений.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>Права доступа</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>У вас нет доступа к этой функции. Обратитесь к АДМИНИСТРАТОРУ Tillvane и запросите права на управление продажами.</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>С момента последнего сохранения ничего не изменилось.</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>Оплаченная сумма меньше суммы к оплате</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>Строке нужно количество: введите хотя бы одну единицу или подъединицу.</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>Строка вмещает не более %1 единиц товара %2.</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>Цены и суммы строк должны быть числами меньше %1.</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>Сохранённые строки этой продажи составляют %1, а не сумму, которую нужно было сохранить. Сейчас показаны сохранённые строки: проверьте их и сохраните снова.</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>ВОЗВРАТ %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>Страница %1 из %2+ </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>Страница категорий %1 из %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>%1 не выполнено: сначала закройте открытое окно.</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>Скидка относится к следующему введённому товару; выбранная строка не меняется. Чтобы изменить эту строку, удалите её и введите заново со скидкой.</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>Строка содержит не более %1 подъединиц.</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>Введённая цена должна быть меньше %1.</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>Щелчок не выполнен: сначала закройте открытое окно.</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>Продажа %1 оплачена и сохранена: её чек можно напечатать, а следующий товар начнёт новую продажу.</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>Продажа %1 отложена: следующий товар начнёт новую продажу.</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>Продажа %1 всё ещё отложена, поэтому ничего не сделано. Верните её из отложенных платежей, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>Тел.: 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>цена продажи</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>скидка</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>ставка налога</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>Запас %1 нельзя продать: %2 Исправьте его на складе.</translation>
    </message>
</context>
<context>
    <name>Calculator</name>
    <message>
        <source>Backspace</source>
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Сбросить всё</translation>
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
        <translation>Калькулятор</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>Сведения о компании или предприятии</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Название компании</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>Адрес компании</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Номер телефона</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>Название или ID магазина</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ID терминала</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>Печатать сведения о компании в отчётах и счетах</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>Логотип компании</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>Путь к логотипу</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>Размер логотипа</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>Печатать логотип компании в отчётах и счетах</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>Сведения о доставке для заказов поставщикам</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Адрес доставки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Контактный номер</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>Выбор изображения товара</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>Файлы изображений (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>База данных продаж</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>Имя базы данных продаж</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>Начальный порядковый номер чеков или счетов</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>Порядковые номера чеков или счетов будут начинаться с этого числа.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Имя базы данных</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>Имя базы данных не указано. Введите имя базы данных продаж.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Порядковый номер</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>Введите допустимое число больше нуля для порядкового номера.</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>Введите число больше нуля для порядкового номера.</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>Символ валюты</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>Знаков после запятой в валюте (цифр после десятичного разделителя)</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>Знаков после запятой для итоговых сумм на кассе  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>Итоговые суммы на кассе будут округляться согласно этой настройке</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>Десятичный разделитель и разделитель разрядов</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>Выберите языковой формат</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>Десятичный разделитель и разделитель разрядов различаются в разных языках и странах. Выберите в списке ниже языковой формат для денежных сумм и количеств.</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>ПРИМЕР СУММЫ 12345678.32 БУДЕТ ПОКАЗАН КАК %1 </translation>
    </message>
    <message>
        <source>AnyLanguage</source>
        <translation>Любой язык</translation>
    </message>
    <message>
        <source>English/UnitedStates</source>
        <translation>Английский/США</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Абхазский</translation>
    </message>
    <message>
        <source>Oromo</source>
        <translation>Оромо</translation>
    </message>
    <message>
        <source>Afar</source>
        <translation>Афарский</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Африкаанс</translation>
    </message>
    <message>
        <source>Albanian</source>
        <translation>Албанский</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Амхарский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабский</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Армянский</translation>
    </message>
    <message>
        <source>Assamese</source>
        <translation>Ассамский</translation>
    </message>
    <message>
        <source>Aymara</source>
        <translation>Аймара</translation>
    </message>
    <message>
        <source>Azerbaijani</source>
        <translation>Азербайджанский</translation>
    </message>
    <message>
        <source>Bashkir</source>
        <translation>Башкирский</translation>
    </message>
    <message>
        <source>Basque</source>
        <translation>Баскский</translation>
    </message>
    <message>
        <source>Bengali</source>
        <translation>Бенгальский</translation>
    </message>
    <message>
        <source>Dzongkha</source>
        <translation>Дзонг-кэ</translation>
    </message>
    <message>
        <source>Bihari</source>
        <translation>Бихари</translation>
    </message>
    <message>
        <source>Bislama</source>
        <translation>Бислама</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Бретонский</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Болгарский</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Бирманский</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Белорусский</translation>
    </message>
    <message>
        <source>Khmer</source>
        <translation>Кхмерский</translation>
    </message>
    <message>
        <source>Catalan</source>
        <translation>Каталанский</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Китайский</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Корсиканский</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Хорватский</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чешский</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Датский</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Нидерландский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Эсперанто</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Эстонский</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Фарерский</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Фиджийский</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Финский</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Французский</translation>
    </message>
    <message>
        <source>WesternFrisian</source>
        <translation>Западнофризский</translation>
    </message>
    <message>
        <source>Gaelic</source>
        <translation>Гэльский</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Галисийский</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Грузинский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческий</translation>
    </message>
    <message>
        <source>Greenlandic</source>
        <translation>Гренландский</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>Гуарани</translation>
    </message>
    <message>
        <source>Gujarati</source>
        <translation>Гуджарати</translation>
    </message>
    <message>
        <source>Hausa</source>
        <translation>Хауса</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Иврит</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Хинди</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Венгерский</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Исландский</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Индонезийский</translation>
    </message>
    <message>
        <source>Interlingua</source>
        <translation>Интерлингва</translation>
    </message>
    <message>
        <source>Interlingue</source>
        <translation>Интерлингве</translation>
    </message>
    <message>
        <source>Inuktitut</source>
        <translation>Инуктитут</translation>
    </message>
    <message>
        <source>Inupiak</source>
        <translation>Инупиак</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Ирландский</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Итальянский</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Японский</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Яванский</translation>
    </message>
    <message>
        <source>Kannada</source>
        <translation>Каннада</translation>
    </message>
    <message>
        <source>Kashmiri</source>
        <translation>Кашмири</translation>
    </message>
    <message>
        <source>Kazakh</source>
        <translation>Казахский</translation>
    </message>
    <message>
        <source>Kinyarwanda</source>
        <translation>Киньяруанда</translation>
    </message>
    <message>
        <source>Kirghiz</source>
        <translation>Киргизский</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Корейский</translation>
    </message>
    <message>
        <source>Kurdish</source>
        <translation>Курдский</translation>
    </message>
    <message>
        <source>Rundi</source>
        <translation>Рунди</translation>
    </message>
    <message>
        <source>Lao</source>
        <translation>Лаосский</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Латинский</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Латышский</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Лингала</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Литовский</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Македонский</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Малагасийский</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Малайский</translation>
    </message>
    <message>
        <source>Malayalam</source>
        <translation>Малаялам</translation>
    </message>
    <message>
        <source>Maltese</source>
        <translation>Мальтийский</translation>
    </message>
    <message>
        <source>Maori</source>
        <translation>Маори</translation>
    </message>
    <message>
        <source>Marathi</source>
        <translation>Маратхи</translation>
    </message>
    <message>
        <source>Marshallese</source>
        <translation>Маршалльский</translation>
    </message>
    <message>
        <source>Mongolian</source>
        <translation>Монгольский</translation>
    </message>
    <message>
        <source>NauruLanguage</source>
        <translation>Науру</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Непальский</translation>
    </message>
    <message>
        <source>NorwegianBokmal</source>
        <translation>Норвежский букмол</translation>
    </message>
    <message>
        <source>Occitan</source>
        <translation>Окситанский</translation>
    </message>
    <message>
        <source>Oriya</source>
        <translation>Ория</translation>
    </message>
    <message>
        <source>Pashto</source>
        <translation>Пушту</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Персидский</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Польский</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Португальский</translation>
    </message>
    <message>
        <source>Punjabi</source>
        <translation>Панджаби</translation>
    </message>
    <message>
        <source>Quechua</source>
        <translation>Кечуа</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Романшский</translation>
    </message>
    <message>
        <source>Romanian</source>
        <translation>Румынский</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Samoan</source>
        <translation>Самоанский</translation>
    </message>
    <message>
        <source>Sango</source>
        <translation>Санго</translation>
    </message>
    <message>
        <source>Sanskrit</source>
        <translation>Санскрит</translation>
    </message>
    <message>
        <source>Serbian</source>
        <translation>Сербский</translation>
    </message>
    <message>
        <source>Ossetic</source>
        <translation>Осетинский</translation>
    </message>
    <message>
        <source>SouthernSotho</source>
        <translation>Южный сото</translation>
    </message>
    <message>
        <source>Tswana</source>
        <translation>Тсвана</translation>
    </message>
    <message>
        <source>Shona</source>
        <translation>Шона</translation>
    </message>
    <message>
        <source>Sindhi</source>
        <translation>Синдхи</translation>
    </message>
    <message>
        <source>Sinhala</source>
        <translation>Сингальский</translation>
    </message>
    <message>
        <source>Swati</source>
        <translation>Свази</translation>
    </message>
    <message>
        <source>Slovak</source>
        <translation>Словацкий</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>Словенский</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Сомали</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Испанский</translation>
    </message>
    <message>
        <source>Sundanese</source>
        <translation>Сунданский</translation>
    </message>
    <message>
        <source>Swahili</source>
        <translation>Суахили</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Шведский</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Сардинский</translation>
    </message>
    <message>
        <source>Tajik</source>
        <translation>Таджикский</translation>
    </message>
    <message>
        <source>Tamil</source>
        <translation>Тамильский</translation>
    </message>
    <message>
        <source>Tatar</source>
        <translation>Татарский</translation>
    </message>
    <message>
        <source>Telugu</source>
        <translation>Телугу</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайский</translation>
    </message>
    <message>
        <source>Tibetan</source>
        <translation>Тибетский</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Тигринья</translation>
    </message>
    <message>
        <source>Tongan</source>
        <translation>Тонганский</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Тсонга</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкий</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>Туркменский</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Таитянский</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Уйгурский</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Украинский</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Урду</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Узбекский</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Вьетнамский</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>Волапюк</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Валлийский</translation>
    </message>
    <message>
        <source>Wolof</source>
        <translation>Волоф</translation>
    </message>
    <message>
        <source>Xhosa</source>
        <translation>Коса</translation>
    </message>
    <message>
        <source>Yiddish</source>
        <translation>Идиш</translation>
    </message>
    <message>
        <source>Yoruba</source>
        <translation>Йоруба</translation>
    </message>
    <message>
        <source>Zhuang</source>
        <translation>Чжуанский</translation>
    </message>
    <message>
        <source>Zulu</source>
        <translation>Зулу</translation>
    </message>
    <message>
        <source>NorwegianNynorsk</source>
        <translation>Норвежский нюнорск</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Боснийский</translation>
    </message>
    <message>
        <source>Divehi</source>
        <translation>Мальдивский</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Мэнский</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Корнский</translation>
    </message>
    <message>
        <source>Akan</source>
        <translation>Акан</translation>
    </message>
    <message>
        <source>Konkani</source>
        <translation>Конкани</translation>
    </message>
    <message>
        <source>Ga</source>
        <translation>Га</translation>
    </message>
    <message>
        <source>Igbo</source>
        <translation>Игбо</translation>
    </message>
    <message>
        <source>Kamba</source>
        <translation>Камба</translation>
    </message>
    <message>
        <source>Syriac</source>
        <translation>Сирийский</translation>
    </message>
    <message>
        <source>Blin</source>
        <translation>Билин</translation>
    </message>
    <message>
        <source>Geez</source>
        <translation>Геэз</translation>
    </message>
    <message>
        <source>Koro</source>
        <translation>Коро</translation>
    </message>
    <message>
        <source>Sidamo</source>
        <translation>Сидама</translation>
    </message>
    <message>
        <source>Atsam</source>
        <translation>Атсам</translation>
    </message>
    <message>
        <source>Tigre</source>
        <translation>Тигре</translation>
    </message>
    <message>
        <source>Jju</source>
        <translation>Йоу</translation>
    </message>
    <message>
        <source>Friulian</source>
        <translation>Фриульский</translation>
    </message>
    <message>
        <source>Venda</source>
        <translation>Венда</translation>
    </message>
    <message>
        <source>Ewe</source>
        <translation>Эве</translation>
    </message>
    <message>
        <source>Walamo</source>
        <translation>Воламо</translation>
    </message>
    <message>
        <source>Hawaiian</source>
        <translation>Гавайский</translation>
    </message>
    <message>
        <source>Tyap</source>
        <translation>Тьяп</translation>
    </message>
    <message>
        <source>Nyanja</source>
        <translation>Ньянджа</translation>
    </message>
    <message>
        <source>Filipino</source>
        <translation>Филиппинский</translation>
    </message>
    <message>
        <source>SwissGerman</source>
        <translation>Швейцарский немецкий</translation>
    </message>
    <message>
        <source>SichuanYi</source>
        <translation>Носу (сычуаньский и)</translation>
    </message>
    <message>
        <source>Kpelle</source>
        <translation>Кпелле</translation>
    </message>
    <message>
        <source>LowGerman</source>
        <translation>Нижненемецкий</translation>
    </message>
    <message>
        <source>SouthNdebele</source>
        <translation>Южный ндебеле</translation>
    </message>
    <message>
        <source>NorthernSotho</source>
        <translation>Северный сото</translation>
    </message>
    <message>
        <source>NorthernSami</source>
        <translation>Северносаамский</translation>
    </message>
    <message>
        <source>Taroko</source>
        <translation>Тароко</translation>
    </message>
    <message>
        <source>Gusii</source>
        <translation>Гусии</translation>
    </message>
    <message>
        <source>Taita</source>
        <translation>Таита</translation>
    </message>
    <message>
        <source>Fulah</source>
        <translation>Фулах</translation>
    </message>
    <message>
        <source>Kikuyu</source>
        <translation>Кикуйю</translation>
    </message>
    <message>
        <source>Samburu</source>
        <translation>Самбуру</translation>
    </message>
    <message>
        <source>Sena</source>
        <translation>Сена</translation>
    </message>
    <message>
        <source>NorthNdebele</source>
        <translation>Северный ндебеле</translation>
    </message>
    <message>
        <source>Rombo</source>
        <translation>Ромбо</translation>
    </message>
    <message>
        <source>Tachelhit</source>
        <translation>Ташельхит</translation>
    </message>
    <message>
        <source>Kabyle</source>
        <translation>Кабильский</translation>
    </message>
    <message>
        <source>Nyankole</source>
        <translation>Ньянколе</translation>
    </message>
    <message>
        <source>Bena</source>
        <translation>Бена</translation>
    </message>
    <message>
        <source>Vunjo</source>
        <translation>Вунджо</translation>
    </message>
    <message>
        <source>Bambara</source>
        <translation>Бамбара</translation>
    </message>
    <message>
        <source>Embu</source>
        <translation>Эмбу</translation>
    </message>
    <message>
        <source>Cherokee</source>
        <translation>Чероки</translation>
    </message>
    <message>
        <source>Morisyen</source>
        <translation>Маврикийский креольский</translation>
    </message>
    <message>
        <source>Makonde</source>
        <translation>Маконде</translation>
    </message>
    <message>
        <source>Langi</source>
        <translation>Ланго</translation>
    </message>
    <message>
        <source>Ganda</source>
        <translation>Ганда</translation>
    </message>
    <message>
        <source>Bemba</source>
        <translation>Бемба</translation>
    </message>
    <message>
        <source>Kabuverdianu</source>
        <translation>Кабувердьяну</translation>
    </message>
    <message>
        <source>Meru</source>
        <translation>Меру</translation>
    </message>
    <message>
        <source>Kalenjin</source>
        <translation>Календжин</translation>
    </message>
    <message>
        <source>Nama</source>
        <translation>Нама</translation>
    </message>
    <message>
        <source>Machame</source>
        <translation>Мачаме</translation>
    </message>
    <message>
        <source>Colognian</source>
        <translation>Кёльнский</translation>
    </message>
    <message>
        <source>Masai</source>
        <translation>Масаи</translation>
    </message>
    <message>
        <source>Soga</source>
        <translation>Сога</translation>
    </message>
    <message>
        <source>Luyia</source>
        <translation>Лухья</translation>
    </message>
    <message>
        <source>Asu</source>
        <translation>Асу</translation>
    </message>
    <message>
        <source>Teso</source>
        <translation>Тесо</translation>
    </message>
    <message>
        <source>Saho</source>
        <translation>Сахо</translation>
    </message>
    <message>
        <source>KoyraChiini</source>
        <translation>Койра чиини</translation>
    </message>
    <message>
        <source>Rwa</source>
        <translation>Руа</translation>
    </message>
    <message>
        <source>Luo</source>
        <translation>Луо</translation>
    </message>
    <message>
        <source>Chiga</source>
        <translation>Кига</translation>
    </message>
    <message>
        <source>CentralMoroccoTamazight</source>
        <translation>Центральноатласский тамазигхтский</translation>
    </message>
    <message>
        <source>KoyraboroSenni</source>
        <translation>Койраборо сенни</translation>
    </message>
    <message>
        <source>Shambala</source>
        <translation>Шамбала</translation>
    </message>
    <message>
        <source>Bodo</source>
        <translation>Бодо</translation>
    </message>
    <message>
        <source>Avaric</source>
        <translation>Аварский</translation>
    </message>
    <message>
        <source>Chamorro</source>
        <translation>Чаморро</translation>
    </message>
    <message>
        <source>Chechen</source>
        <translation>Чеченский</translation>
    </message>
    <message>
        <source>Church</source>
        <translation>Церковнославянский</translation>
    </message>
    <message>
        <source>Chuvash</source>
        <translation>Чувашский</translation>
    </message>
    <message>
        <source>Cree</source>
        <translation>Кри</translation>
    </message>
    <message>
        <source>Haitian</source>
        <translation>Гаитянский</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>Гереро</translation>
    </message>
    <message>
        <source>HiriMotu</source>
        <translation>Хиримоту</translation>
    </message>
    <message>
        <source>Kanuri</source>
        <translation>Канури</translation>
    </message>
    <message>
        <source>Komi</source>
        <translation>Коми</translation>
    </message>
    <message>
        <source>Kongo</source>
        <translation>Конго</translation>
    </message>
    <message>
        <source>Kwanyama</source>
        <translation>Кваньяма</translation>
    </message>
    <message>
        <source>Limburgish</source>
        <translation>Лимбургский</translation>
    </message>
    <message>
        <source>LubaKatanga</source>
        <translation>Луба-катанга</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Люксембургский</translation>
    </message>
    <message>
        <source>Navaho</source>
        <translation>Навахо</translation>
    </message>
    <message>
        <source>Ndonga</source>
        <translation>Ндонга</translation>
    </message>
    <message>
        <source>Ojibwa</source>
        <translation>Оджибве</translation>
    </message>
    <message>
        <source>Pali</source>
        <translation>Пали</translation>
    </message>
    <message>
        <source>Walloon</source>
        <translation>Валлонский</translation>
    </message>
    <message>
        <source>Aghem</source>
        <translation>Агем</translation>
    </message>
    <message>
        <source>Basaa</source>
        <translation>Баса</translation>
    </message>
    <message>
        <source>Zarma</source>
        <translation>Джерма</translation>
    </message>
    <message>
        <source>Duala</source>
        <translation>Дуала</translation>
    </message>
    <message>
        <source>JolaFonyi</source>
        <translation>Диола-фоньи</translation>
    </message>
    <message>
        <source>Ewondo</source>
        <translation>Эвондо</translation>
    </message>
    <message>
        <source>Bafia</source>
        <translation>Бафия</translation>
    </message>
    <message>
        <source>MakhuwaMeetto</source>
        <translation>Макуа-мето</translation>
    </message>
    <message>
        <source>Mundang</source>
        <translation>Мунданг</translation>
    </message>
    <message>
        <source>Kwasio</source>
        <translation>Квасио</translation>
    </message>
    <message>
        <source>Nuer</source>
        <translation>Нуэр</translation>
    </message>
    <message>
        <source>Sakha</source>
        <translation>Якутский</translation>
    </message>
    <message>
        <source>Sangu</source>
        <translation>Сангу</translation>
    </message>
    <message>
        <source>CongoSwahili</source>
        <translation>Конголезский суахили</translation>
    </message>
    <message>
        <source>Tasawaq</source>
        <translation>Тасавак</translation>
    </message>
    <message>
        <source>Vai</source>
        <translation>Ваи</translation>
    </message>
    <message>
        <source>Walser</source>
        <translation>Вальзерский</translation>
    </message>
    <message>
        <source>Yangben</source>
        <translation>Янгбен</translation>
    </message>
    <message>
        <source>Avestan</source>
        <translation>Авестийский</translation>
    </message>
    <message>
        <source>Asturian</source>
        <translation>Астурийский</translation>
    </message>
    <message>
        <source>Ngomba</source>
        <translation>Нгомба</translation>
    </message>
    <message>
        <source>Kako</source>
        <translation>Како</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Мета</translation>
    </message>
    <message>
        <source>Ngiemboon</source>
        <translation>Нгиембунд</translation>
    </message>
    <message>
        <source>Aragonese</source>
        <translation>Арагонский</translation>
    </message>
    <message>
        <source>Akkadian</source>
        <translation>Аккадский</translation>
    </message>
    <message>
        <source>AncientEgyptian</source>
        <translation>Древнеегипетский</translation>
    </message>
    <message>
        <source>AncientGreek</source>
        <translation>Древнегреческий</translation>
    </message>
    <message>
        <source>Aramaic</source>
        <translation>Арамейский</translation>
    </message>
    <message>
        <source>Balinese</source>
        <translation>Балийский</translation>
    </message>
    <message>
        <source>Bamun</source>
        <translation>Бамум</translation>
    </message>
    <message>
        <source>BatakToba</source>
        <translation>Батак-тоба</translation>
    </message>
    <message>
        <source>Buginese</source>
        <translation>Бугийский</translation>
    </message>
    <message>
        <source>Buhid</source>
        <translation>Бухид</translation>
    </message>
    <message>
        <source>Carian</source>
        <translation>Карийский</translation>
    </message>
    <message>
        <source>Chakma</source>
        <translation>Чакма</translation>
    </message>
    <message>
        <source>ClassicalMandaic</source>
        <translation>Классический мандейский</translation>
    </message>
    <message>
        <source>Coptic</source>
        <translation>Коптский</translation>
    </message>
    <message>
        <source>Dogri</source>
        <translation>Догри</translation>
    </message>
    <message>
        <source>EasternCham</source>
        <translation>Восточный чамский</translation>
    </message>
    <message>
        <source>EasternKayah</source>
        <translation>Восточный кая</translation>
    </message>
    <message>
        <source>Etruscan</source>
        <translation>Этрусский</translation>
    </message>
    <message>
        <source>Gothic</source>
        <translation>Готский</translation>
    </message>
    <message>
        <source>Hanunoo</source>
        <translation>Хануноо</translation>
    </message>
    <message>
        <source>Ingush</source>
        <translation>Ингушский</translation>
    </message>
    <message>
        <source>LargeFloweryMiao</source>
        <translation>Большой цветочный мяо</translation>
    </message>
    <message>
        <source>Lepcha</source>
        <translation>Лепча</translation>
    </message>
    <message>
        <source>Limbu</source>
        <translation>Лимбу</translation>
    </message>
    <message>
        <source>Lisu</source>
        <translation>Лису</translation>
    </message>
    <message>
        <source>Lu</source>
        <translation>Луба-лулуа</translation>
    </message>
    <message>
        <source>Lycian</source>
        <translation>Ликийский</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Лидийский</translation>
    </message>
    <message>
        <source>Mandingo</source>
        <translation>Мандинго</translation>
    </message>
    <message>
        <source>Manipuri</source>
        <translation>Манипури</translation>
    </message>
    <message>
        <source>Meroitic</source>
        <translation>Мероитский</translation>
    </message>
    <message>
        <source>NorthernThai</source>
        <translation>Северный тайский</translation>
    </message>
    <message>
        <source>OldIrish</source>
        <translation>Староирландский</translation>
    </message>
    <message>
        <source>OldNorse</source>
        <translation>Древнескандинавский</translation>
    </message>
    <message>
        <source>OldPersian</source>
        <translation>Древнеперсидский</translation>
    </message>
    <message>
        <source>OldTurkish</source>
        <translation>Древнетюркский</translation>
    </message>
    <message>
        <source>Pahlavi</source>
        <translation>Пехлевийский</translation>
    </message>
    <message>
        <source>Parthian</source>
        <translation>Парфянский</translation>
    </message>
    <message>
        <source>Phoenician</source>
        <translation>Финикийский</translation>
    </message>
    <message>
        <source>PrakritLanguage</source>
        <translation>Пракрит</translation>
    </message>
    <message>
        <source>Rejang</source>
        <translation>Реджанг</translation>
    </message>
    <message>
        <source>Sabaean</source>
        <translation>Сабейский</translation>
    </message>
    <message>
        <source>Samaritan</source>
        <translation>Самаритянский</translation>
    </message>
    <message>
        <source>Santali</source>
        <translation>Сантали</translation>
    </message>
    <message>
        <source>Saurashtra</source>
        <translation>Саураштра</translation>
    </message>
    <message>
        <source>Sora</source>
        <translation>Сора</translation>
    </message>
    <message>
        <source>Sylheti</source>
        <translation>Силхетский</translation>
    </message>
    <message>
        <source>Tagbanwa</source>
        <translation>Тагбанва</translation>
    </message>
    <message>
        <source>TaiDam</source>
        <translation>Тай дам</translation>
    </message>
    <message>
        <source>TaiNua</source>
        <translation>Тай нюа</translation>
    </message>
    <message>
        <source>Ugaritic</source>
        <translation>Угаритский</translation>
    </message>
    <message>
        <source>Akoose</source>
        <translation>Акоосе</translation>
    </message>
    <message>
        <source>Lakota</source>
        <translation>Лакота</translation>
    </message>
    <message>
        <source>StandardMoroccanTamazight</source>
        <translation>Стандартный марокканский тамазигхтский</translation>
    </message>
    <message>
        <source>Sub currency digits must be a whole number of 1 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>Число знаков после запятой должно быть целым числом от 1, например 2; «%1» таковым не является.</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>Число знаков после запятой для итоговых сумм должно быть целым числом от 0, например 2; «%1» таковым не является.</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>Настройки валюты</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos; — недопустимое имя базы данных. Имя базы данных содержит от 1 до 64 символов: буквы от A до Z и от a до z, цифры от 0 до 9 и &apos;_&apos;.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>Не удаётся подключиться к &apos;%1&apos;</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> Убедитесь, что сервер MySql запущен. Выберите допустимую базу данных для этой версии или создайте новую.</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>Первый номер чека &apos;%1&apos; недопустим. Введите целое число только из цифр, не больше %2.</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>Не удалось прочитать сценарий создания базы данных.</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>Обновление базы данных продаж</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>Активная база данных продаж успешно обновлена.</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>Обновление базы данных</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>Выбранная складская база данных будет обновлена до последней версии; это может занять несколько минут в зависимости от размера базы данных.</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>Выбранная база данных продаж будет обновлена до последней версии; это может занять несколько минут в зависимости от размера базы данных.</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>Обновление основной базы данных</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>Основная складская база данных успешно обновлена. В этой версии появилась новая функция: в окне «Пользователи» можно задать контрольные вопросы для пользователя ADMINISTRATOR. Это поможет войти в систему, если вы забудете пароль. Задайте контрольные вопросы сейчас.</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>Основная складская база данных успешно обновлена. В заказ поставщику добавлено поле статуса оплаты. Проверьте свои заказы поставщикам и обновите поля статуса оплаты и оплаченной суммы. </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>Пароли этих пользователей не удалось перенести: %1. Они не смогут войти, пока пользователь ADMINISTRATOR не задаст каждому новый пароль в окне Пользователи. Пароль пользователя ADMINISTRATOR может задать на экране входа (&quot;Задать пароль администратора...&quot;) тот, кто введёт вход на сервер баз данных, которому разрешено писать в эту базу.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos; не является допустимой базой данных для этой версии. Выберите допустимую базу данных для этой версии или создайте новую.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>Сервер базы данных работает, но отклонил &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>База данных больше не находится на версии %1: возможно, другая программа тем временем обновила её.</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>Категории и ставки налога проданных строк читаются из складской базы данных их товаров.</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>Выберите складскую базу данных, к которой относятся эти продажи, активной, затем снова откройте эту базу данных продаж.</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>Складская база данных не выбрана.</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>На сервере нет складской базы данных &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>Складская база данных &apos;%1&apos; не содержит ни одного из проданных товаров.</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>Обновление базы данных &apos;%1&apos;: шаг %2 из %3, с %4 до %5. Подождите...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>База данных обновляется.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>Не удалось обновить базу данных &apos;%1&apos;: шаг %2 из %3, с %4 до %5, завершился ошибкой: %6

База данных остаётся на версии %4 и не может использоваться этой версией программы. Ничего из неудачного шага не учитывается: он снова выполнится с начала при следующем открытии базы данных.</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>Не удалось вычислить хеш пароля.</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>Продажи, сохранённые без времени: %1. Теперь у них время %2, вне любого периода, запрашиваемого отчётами, как и раньше.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 и ещё %2</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>Пользователи, роль которых эта версия не знала: %1. Каждая такая роль сохранена под своим именем и не может использовать ни один модуль: её пользователи могут войти, но ничем не могут пользоваться, пока пользователь ADMINISTRATOR не назначит роли модули в управлении ролями. Роли и их пользователи: %2.</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>Заказы на закупку, статус которых эта версия не знала: %1. Теперь это черновики, которые не меняют запасы: проверьте их и задайте статус. Заказы и их прежние статусы: %2.</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>Никакая цена без налога не даёт %1 с налогом %2 %: будет начислено %3.</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>Письмо не подготовлено: адрес или тема содержит перевод строки. Исправьте адрес электронной почты.</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>Ни одна почтовая программа не открыла письмо. Его черновик с вложенным PDF записан в %1: откройте его своей почтовой программой.</translation>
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
        <translation>Больше не показывать это сообщение      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ РАСХОДАМИ</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Скрыть или показать поиск</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>Дата расхода   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Расходы</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Включить сортировку таблицы</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>СУММА</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>ОПИСАНИЕ</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>Удалить расход</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>Действительно удалить выбранные расходы (%1)?</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>Не удалось удалить %1 из %2 выбранных расходов.</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>ОТЧЁТ О РАСХОДАХ</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>Расход не может быть отрицательным: введите потраченную сумму, 0 или больше.</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>Расход должен быть меньше %1.</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>Региональные настройки</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>Формат даты</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>Формат времени</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>Разделитель данных для импорта и экспорта</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>Разделитель данных в файлах CSV</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>Масштабирование (размер текста и других элементов интерфейса)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Вручную</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>Тема оформления</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>Светлая тема</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>Без темы</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>Режим подъединиц</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>Включите этот параметр, если хотите продавать дробные количества и вести их учёт. Этот режим полезен при продаже частями, например 500g из упаковки 1000g или одной бутылки из упаковки из шести.</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>Включить режим подъединиц     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> Что это? </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>Поиск с автодополнением</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>Совпадения начинаются с искомого текста</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>Совпадения содержат искомый текст</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Запятая</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Точка с запятой</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Табуляция</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24 часа</translation>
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
        <translation>Смена языка</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Язык изменён.  Чтобы изменения вступили в силу, Tillvane будет перезапущен. Нажмите «Да» для автоматического перезапуска или «Нет», чтобы перезапустить вручную позже.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>Масштабирование</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Режим масштабирования изменён. Чтобы изменения вступили в силу, Tillvane будет перезапущен. Нажмите «Да» для автоматического перезапуска или «Нет», чтобы перезапустить вручную позже.</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>Коэффициент масштабирования изменён. Чтобы изменения вступили в силу, Tillvane будет перезапущен. Нажмите «Да» для автоматического перезапуска или «Нет», чтобы перезапустить вручную позже.</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>Справка: подъединицы</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Этот режим полезен, когда нужен точный контроль продаваемых количеств. Включите его, если хотите продавать дробные количества.&lt;/p&gt; &lt;p&gt;Например, вы добавляете как товар упаковку из 12 бутылок колы и хотите продавать как отдельные бутылки, так и упаковку целиком. Если этот режим  включён, цена одной бутылки рассчитывается автоматически, и система позволяет ввести число бутылок как подколичество. &lt;/p&gt; &lt;p&gt;Другой пример — товары, цена которых рассчитывается по весу. Можно ввести в систему  цену 1Kg сахара. Если этот режим включён, система автоматически рассчитает цену сахара в  граммах.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Текущий пользователь&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Название компании&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ID магазина&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Символ валюты&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Название налога&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;ID терминала&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>Обзор склада</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Всего поставщиков&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Всего товаров&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Всего складских позиций&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Закупочная стоимость запасов&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Всего покупателей&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Всего заказов поставщикам&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>Обзор продаж</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Продажи за сегодня&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Продажи за вчера&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Продажи за 7 дней&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>Быстрый доступ</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>Добавить товары</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>Добавить на склад</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Резервное копирование</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Базы данных</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Пользователи</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Поставщики</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Покупатели</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>НЕ ЗАДАНО</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>НЕДОСТУПНО</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>Права доступа к модулю</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>У вас нет доступа к системным отчётам. Обратитесь к АДМИНИСТРАТОРУ Tillvane и запросите права на управление отчётами.</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>Параметры экспорта склада</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>Укажите, экспортировать ли закупочные и продажные цены с налогом или без</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Закупочная цена</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>С налогом</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>Без налога</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Цена продажи</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>Укажите, экспортировать ли закупочные и продажные цены с %1 или без</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>С %1</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>Без %1</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>ИМПОРТ И ОБНОВЛЕНИЕ ТОВАРОВ, СКЛАДА И ЗАПАСОВ</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>ШАГ 1                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>Создайте шаблон CSV (с разделителем-запятой) или пример файла кнопками ниже.</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>Создать пример CSV-файла для импорта</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>Создать шаблон импорта/обновления</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>ШАГ 2</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>Откройте шаблон, созданный на ШАГЕ 1, в Excel или другой программе по вашему выбору. Заполните данные и сохраните файл как CSV (простой текст без форматирования). Этот файл должен открываться и в Блокноте или другом текстовом редакторе. Обратите внимание, что обязательны только два столбца — категория и наименование товара. Остальные данные заполните по необходимости. Если товары и запасы с указанными кодом товара и кодом запаса уже существуют, они будут обновлены. Иначе будут добавлены новые товары и запасы.</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>ШАГ 3</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>Откройте файл, сохранённый на ШАГЕ 2, кнопкой «Импорт». Все данные будут добавлены или обновлены</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>Импорт CSV-файла</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>Открыть настройки разделителя CSV</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>Формат файла импорта</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Эта утилита предназначена для импорта имеющихся табличных данных в формате &lt;b&gt;CSV&lt;/b&gt; и обновления данных о товарах и складе.&lt;/p&gt;&lt;p&gt;Заполните файл данными в соответствии с вашими потребностями и тем, что есть в наличии. Обязательны только два поля: &lt;b&gt;категория&lt;/b&gt; и &lt;b&gt;наименование товара&lt;/b&gt;. Если код товара не указан, товару автоматически присваивается новый код; то же самое с кодом запаса: если он не указан, будет создан новый код и присвоен запасу. Если код указан (и для товара, и для запаса) и уже существует в системе, существующие данные товара и запаса будут обновлены.&lt;/p&gt;&lt;p&gt;Для цен продажи и закупки предусмотрено по два столбца: один для цен &lt;b&gt;включая %1&lt;/b&gt;, другой — для цен &lt;b&gt;с %1&lt;/b&gt;. Заполнять оба столбца не нужно. Заполните столбец с ценами с %1 или без %1 — какой есть и подходит вам, а другой оставьте пустым.&lt;/p&gt;&lt;p&gt;В столбце &lt;b&gt;услуга&lt;/b&gt; введите y или n; то же для столбца &lt;b&gt;печатать название единицы&lt;/b&gt;, если нужно печатать название единицы товара в чеках.&lt;/p&gt;&lt;p&gt;Остальные данные система заполнит значениями по умолчанию. Можно также создать пример CSV-файла с данными и поэкспериментировать с утилитой импорта.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>Импорт склада</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Файлы данных (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>Не удалось открыть файл %1: %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Импорт начат. Подождите...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Сканер штрихкодов на кассе читает &lt;b&gt;код запаса&lt;/b&gt;: укажите штрихкод, напечатанный на товаре (его EAN или UPC), в столбце &lt;b&gt;код запаса&lt;/b&gt;. Код продукта, отсканированный на кассе, не находит ни одного товара.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Числа записываются так, как их записывает экспорт: с &lt;b&gt;%1&lt;/b&gt; в качестве десятичного разделителя и без разделителей тысяч, например &lt;b&gt;%2&lt;/b&gt;. Строка с числом в любой другой форме отклоняется и заносится в журнал. Значение, содержащее разделитель, кавычку или перевод строки, заключается в двойные кавычки, а кавычка внутри него удваивается.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;CSV означает &lt;b&gt;значения, разделённые запятыми&lt;/b&gt;; обычно разделителем служит запятая(,). В Tillvane в качестве  разделителя можно выбрать запятую(,), точку с запятой (;) или (табуляцию). Это меняется в окне настроек, в разделе общих настроек. &lt;/p&gt; &lt;p&gt;Согласно текущим настройкам, разделитель — &lt;b&gt;%1&lt;/b&gt; . Значит, значения в импортируемом файле должны разделяться разделителем &lt;b&gt;%2&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;Число столбцов в CSV-файле зависит от того, включён ли &lt;b&gt;Режим подъединиц&lt;/b&gt; на странице общих настроек окна настроек. Согласно текущему выбору,  в CSV-файле должно быть &lt;b&gt;%3&lt;/b&gt; столбцов; файл из %4 столбцов, записанный кассой с другой настройкой, тоже читается. Убедитесь, что импортируемый файл соответствует этим правилам, иначе не соответствующие им строки отклоняются и заносятся в журнал. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>Управление складом</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ СКЛАДОМ</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Скрыть или показать поиск</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Наименование товара</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Код запаса</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Код товара</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Место</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Номер партии</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>Срок годности    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Склад</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Включить сортировку таблицы</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Показать изображение</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>Переместить...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  Создать штрихкоды  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Товар</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>Срок годности</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Место хранения</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Подколичество</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>Закупочная цена за единицу</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Цена продажи без %1</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Цена продажи</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Скидка</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Точка заказа</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Количество дозаказа</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>ВЫБЕРИТЕ СТРОКУ И ДВАЖДЫ ЩЁЛКНИТЕ ИЛИ НАЖМИТЕ КНОПКУ «ВЫБРАТЬ».</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Изменить позицию</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>Позиция не выбрана. Выберите её в таблице выше</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Удалить позицию</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>Удалить складскую позицию</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>Действительно удалить выбранные складские позиции (%1)?</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>Не удалось удалить %1 из выбранных складских позиций.</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>НЕ НАЙДЕНО</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Скрыть или показать столбцы</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Скрыть или показать столбцы&lt;/b&gt; Щелчок правой кнопкой мыши в любом месте таблицы открывает контекстное меню. С его помощью можно легко скрывать и показывать столбцы для удобства просмотра&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>СКЛАДСКОЙ ОТЧЁТ</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>ПОИСК ЗАПАСА</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1 должно быть целым числом от %2 до %3.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1 должно быть целым числом не меньше %2.</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>Этикетки не помещаются по ширине страницы: %1 столбцов по %2 пикселей требуют %3 пикселей, а ширина страницы — %4 пикселей.</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>Этикетки не помещаются по высоте страницы: %1 строк по %2 пикселей требуют %3 пикселей, а высота страницы — %4 пикселей.</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>Ширина штрихкода</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>Высота штрихкода</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>Интервал между штрихкодами</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>Количество на код</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>Строк на странице</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>Столбцов на странице</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>%1 кодов по %2 этикеток дают %3 этикеток; за один раз можно напечатать не более %4.</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>Высота штрихкода должна быть больше %1, чтобы под строками названия и цены оставалось место для символа.</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>Скрыть и показать столбцы...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Отметьте все столбцы, которые нужно показывать</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Скрыть/показать столбцы</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Показать изображение</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>Сервер MySQL</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>Параметры подключения...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>Введите имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Забыли пароль?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>Сменить основную складскую базу данных...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Справка...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;Кнопкой слева можно сменить активную сейчас основную складскую базу данных. Складская база данных — это основная база, по которой проверяются ваши учётные данные. После нажатия кнопки слева откроется другое окно. В нём можно выбрать другую существующую складскую базу данных Tillvane на вашем сервере баз данных: на локальном ПК, на другом ПК в сети или даже в облаке..&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>Восстановление пароля</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>Введите своё имя пользователя</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>Такого пользователя нет в системе.</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>Для сброса пароля обратитесь к пользователю ADMINISTRATOR в Tillvane. Только пользователь ADMINISTRATOR имеет право изменять или сбрасывать пароли пользователей.</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>Вам нужно будет ответить на контрольные вопросы, заданные при создании пользователя. После успешной проверки вы войдёте в систему.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>Введите правильные имя пользователя и пароль</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>Не удалось войти. Попробуйте ещё раз</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>Не удаётся прочитать пользователей из базы данных склада. Проверьте сервер базы данных</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>Задать пароль администратора...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>Задать пароль администратора</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>Имя входа пользователя ADMINISTRATOR и дважды новый пароль.</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Повтор пароля</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>Чтобы задать пароль пользователя ADMINISTRATOR, нужен вход на сервер баз данных, которому разрешено писать в базу инвентаря.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>Данные не указаны. Введите допустимые данные.</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>Пароль не совпадает с полем «Повтор пароля». Проверьте значение.</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>Новый пароль задан. Войдите с ним.</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>В базе инвентаря нет пользователя ADMINISTRATOR с этим именем входа. Ничего не изменено.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>Этому входу на сервер баз данных нельзя писать в базу инвентаря. Ничего не изменено.</translation>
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
        <translation>&amp;Пользователь</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>&amp;Товары</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>&amp;Закупки</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>&amp;Продажи</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Склад</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>&amp;Расходы</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>&amp;Отчёты</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>Главная панель инструментов</translation>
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
        <translation>Сервис</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Склад</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Товары</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>Закупки</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Расходы</translation>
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
        <translation>Навигатор</translation>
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
        <translation>Касса</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Управление товарами</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>Управление складом</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>Управление закупками</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>Управление продажами</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>Управление расходами</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Отчёты</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>Складская база данных

СТАТУС : ВЫКЛ.</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>База данных продаж

СТАТУС : ВЫКЛ.</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>&amp;Вход...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>В&amp;ыйти из системы</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>&amp;Главная</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>Управление &amp;пользователями...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>Управление &amp;ролями...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>&amp;Запустить кассу...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>Запустить кассу</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>&amp;Управление товарами</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>&amp;Добавить новый товар...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>&amp;Управление закупками</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>&amp;Добавить новый заказ поставщику</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>Управление продажами</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>&amp;Управление складом</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>&amp;Добавить новую партию...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>&amp;Импорт склада...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>&amp;Экспорт склада...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>Управление &amp;расходами...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>&amp;Добавить расход</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>&amp;Управление отчётами</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Генератор штрихкодов</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>Управление &amp;категориями...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>Управление &amp;поставщиками...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>Управление покупа&amp;телями...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Настройки...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>&amp;Резервное копирование...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>&amp;Базы данных...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>Сервер &amp;MySQL...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>Настройки &amp;быстрой оплаты...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>&amp;Скрыть навигатор</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>&amp;Показать навигатор</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>&amp;Светлая тема</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>&amp;Тёмная тема</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>&amp;Без темы</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>&amp;Поддержка...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>&amp;Руководство пользователя...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>&amp;Обучающие видео...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>О &amp;Tillvane...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>Инициализация настроек...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Вход/выход</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>Нет активной складской базы данных. Создайте новую базу данных или выберите существующую в разделе «Базы данных»</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;Вход в систему сейчас отключён, так как нет пользователя &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt;. Добавьте пользователя &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; в окне &lt;b&gt;Пользователи&lt;/b&gt;, чтобы включить эту функцию.</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>Складская база данных

СТАТУС : ВКЛ.</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>База данных продаж

СТАТУС : ВКЛ.</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>Сменить &amp;базу данных...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>Выбрать другую базу инвентаря с входом на сервер баз данных</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>Настройки этого компьютера начинаются заново, но сервер баз данных содержит базы магазина. Для настроек первого запуска нужен вход на сервер баз данных; без него войдите как пользователь магазина.</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>Первый запуск</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>Добро пожаловать в Tillvane Network. Это первый запуск на этом компьютере.

Настройки открываются на странице сервера баз данных: введите адрес и вход сервера (Подключение к серверу...), затем создайте или выберите базы инвентаря и продаж (Управление базами данных...). Остальные настройки подождут.

После этого программа попросит создать первого пользователя ADMINISTRATOR, который затем войдёт.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>На этом компьютере не выбрана база инвентаря, а сервер баз данных %1, порт %2 недоступен. Убедитесь, что он работает, или исправьте настройки подключения.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>На этом компьютере не выбрана база инвентаря, а сервер баз данных содержит базы магазина. Выберите базу инвентаря с входом на сервер баз данных.</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>Эта база инвентаря только что получила первого пользователя ADMINISTRATOR: программа откроется после того, как этот ADMINISTRATOR один раз войдёт.</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>В базе инвентаря %1 нет пользователя ADMINISTRATOR, но в ней есть данные магазина или сервер баз данных содержит другие базы инвентаря. Для создания её первого пользователя ADMINISTRATOR нужен вход на сервер баз данных, которому можно писать в неё; &quot;Сменить базу данных...&quot; в меню Пользователь выбирает другую.</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>Управление категориями</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>&amp;Сохранить как PDF</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Экспорт</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>Категории товаров</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>Категории расходов</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>КАТЕГОРИИ ТОВАРОВ</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>КАТЕГОРИИ РАСХОДОВ</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>Не удалось добавить категорию.</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>Не удалось переименовать категорию.</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>Не удалось удалить категорию.</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>Категорию нельзя удалить, так как в системе есть записи с этой категорией</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>Категория уже существует в системе</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 слишком длинное: не более %2 символов.</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>Управление покупателями</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Фильтр по имени, адресу, эл. почте или контакту</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Фильтр результатов</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Включить сортировку таблицы</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>Контактный номер</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>Не удалось импортировать %n строку.</numerusform>
            <numerusform>Не удалось импортировать %n строки.</numerusform>
            <numerusform>Не удалось импортировать %n строк.</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>ДВАЖДЫ ЩЁЛКНИТЕ СТРОКУ ИЛИ НАЖМИТЕ КНОПКУ «ВЫБРАТЬ»</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID покупателя</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Контактный номер</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>Не удалось добавить покупателя.</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>Не удалось обновить покупателя.</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>Не удалось удалить покупателя.</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>ОТЧЁТ О ПОКУПАТЕЛЯХ</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Импорт покупателей</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;На следующем шаге нужно будет указать CSV-файл с данными покупателей. Этот файл должен быть точно в том же формате, который создаёт функция экспорта данных покупателей. С его помощью можно обновить данные существующих покупателей или добавить в систему новых.&lt;p&gt; &lt;p&gt;&lt;b&gt;Шаблон импорта:&lt;/b&gt; Чтобы получить шаблон импорта, сначала экспортируйте данные покупателей в CSV-файл. Тот же формат используется для импорта данных покупателей.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Файлы данных (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Импорт начат. Подождите...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>Обработка записи %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Неверная строка с индексом %1</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Импорт/обновление</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>Строки после заголовка: %1.</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>Создать базы данных</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>Активная складская база данных</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>Складская база данных не выбрана</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>Выберите существующую складскую базу данных</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>Создать новую складскую базу данных</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>Складская база данных </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>Активная база данных продаж</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>База данных продаж не выбрана</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>Выберите существующую базу данных продаж</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>Создать новую базу данных продаж</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    База данных продаж     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>Сервер MySql...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>Имя базы данных может содержать только буквы от A до Z и от a до z, цифры от 0 до 9 и знак подчёркивания, не более 64 символов.</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>Сменить базу данных</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>Нет активной базы данных продаж</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>Нет активной складской базы данных</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;В этом окне можно создать новые &lt;b&gt;складские&lt;/b&gt; базы данных и базы данных &lt;b&gt;продаж&lt;/b&gt; или выбрать существующие из списков.&lt;/p&gt;&lt;p&gt;Несколько компьютеров и планшетов с Tillvane Network могут использовать один сервер MySQL и работать с одними и теми же базами данных.&lt;/p&gt;&lt;p&gt;Сервер MySQL бесплатен. Он может работать на этом компьютере, на выделенном компьютере вашей сети или в облаке.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Базы данных</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>Складская база данных</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Похоже, это недопустимая складская база данных для этой версии. Выберите базу данных из списка и убедитесь, что сервер MySql запущен.</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>База данных продаж</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>Похоже, это недопустимая база данных продаж для этой версии. Выберите базу данных из списка и убедитесь, что сервер MySql запущен.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Ошибка базы данных</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>Не удаётся подключиться к серверу MySql.</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>Имя базы данных</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>Имя складской базы данных</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>Новая складская база данных успешно открыта</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>Новая база данных продаж успешно открыта</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>Вход на сервер базы данных, введённый для этого выбора, не может записывать в складскую базу данных %1 (её товары, запасы и пользователей). Она не выбрана.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>Сервер базы данных работает, но отклонил вход этого компьютера: %1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>Управление ролями</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>Задать права...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Добавить</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Обновить</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>КАССА</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ ТОВАРАМИ</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ СКЛАДОМ</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ ПРОДАЖАМИ</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ ЗАКУПКАМИ</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ РАСХОДАМИ</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ РОЛЯМИ</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ КАТЕГОРИЯМИ</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ ОТЧЁТАМИ</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ ПОКУПАТЕЛЯМИ</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ ПОСТАВЩИКАМИ</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ ПОЛЬЗОВАТЕЛЯМИ</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ БАЗАМИ ДАННЫХ</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>НАСТРОЙКИ</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>ГЕНЕРАТОР ШТРИХКОДОВ</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>РЕЗЕРВНОЕ КОПИРОВАНИЕ</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>ОБЗОР ПРОДАЖ &amp; СКЛАДА</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>Роли</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>Роль уже существует в системе</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>Роль не выбрана. Сначала выберите роль.</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>Не удаётся добавить эту роль в систему.</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>Обновить роль</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>Это системная роль, её нельзя изменить.</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>Не удаётся обновить эту роль.</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>Удалить роль</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>Это системная роль, её нельзя удалить.</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>Роль нельзя удалить, так как в системе есть пользователи с этой ролью</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>Не удаётся удалить эту роль.</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>Задать права</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>Это системная роль с доступом ко всем модулям.</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>Отметьте все модули, разрешённые для этой роли</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>Права доступа к модулям</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>Не удаётся сохранить права этой роли.</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>Название роли</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>Управление пользователями</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Фамилия</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>Логин</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>Повтор пароля</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Роль</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>Изменить вопросы для восстановления пароля...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>Управление ролями и правами...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>Пароль не совпадает с полем «Повтор пароля». Проверьте значение.</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>Запишите свой пароль. При следующем ВХОДЕ нужно будет ввести этот пароль. Задайте также вопросы и ответы для восстановления пароля этого пользователя.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>Данные не указаны. Введите допустимые данные.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>Такой пользователь уже есть в системе. Выберите другое имя пользователя.</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>Не удаётся добавить этого пользователя в систему</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Роль пользователя</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Права, назначенные этой роли, можно изменить кнопкой &lt;b&gt;&apos;Управление ролями &amp; правами&apos;&lt;/b&gt;.&lt;/p&gt; &lt;p&gt;Этот пользователь получит доступ только к модулям, разрешённым для его роли. Изменять права могут пользователи с ролью &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; или любые другие пользователи с правом управления ролями. &lt;/p&gt;&lt;p&gt;Задайте также вопросы и ответы для восстановления пароля пользователя ADMINISTRATOR. Если вы забудете пароль пользователя ADMINISTRATOR, вы сможете его сбросить. Пароли всех остальных пользователей может сбросить пользователь ADMINISTRATOR.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Обновить пользователя</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;Сначала выберите пользователя в таблице, затем обновите данные.&lt;/p&gt;&lt;p&gt;Если не хотите менять пароль выбранного пользователя, оставьте поле пустым. Чтобы изменить пароль существующего пользователя, введите новый пароль.&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>Данные не указаны. Введите допустимые данные. Если не хотите менять пароль, оставьте поле пустым.</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>Такой пользователь уже есть в системе. Выберите другое.</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>Не удаётся обновить этого пользователя</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Удалить пользователя</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>Действительно удалить этого пользователя из системы?</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>Пользователь удалён из системы.</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>Не удаётся удалить этого пользователя из системы.</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>Вопросы для восстановления</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>Сначала выберите пользователя в таблице выше.  Пользователь должен быть типа ADMINISTRATOR. Вопросы для восстановления можно задать только для пользователя типа ADMINISTRATOR, а пользователь типа ADMINISTRATOR может задавать пароли всех остальных пользователей.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Войдите сейчас как этот пользователь ADMINISTRATOR.&lt;/p&gt;&lt;p&gt;Затем задайте вопросы и ответы для восстановления пароля этого пользователя в окне &lt;b&gt;Пользователи&lt;/b&gt;: выберите пользователя и нажмите &lt;b&gt;&apos;Изменить вопросы восстановления пароля...&apos;&lt;/b&gt;. Если вы забудете пароль пользователя ADMINISTRATOR, вы сможете его сбросить. Всем остальным пользователям пароли может сбросить пользователь ADMINISTRATOR.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>Это последний пользователь ADMINISTRATOR: он сохраняет роль ADMINISTRATOR, иначе никто больше не сможет управлять пользователями. Сначала дайте роль ADMINISTRATOR другому пользователю.</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>Это последний пользователь ADMINISTRATOR, и он не удалён: никто больше не смог бы управлять пользователями. Сначала дайте роль ADMINISTRATOR другому пользователю.</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>Управление поставщиками</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>Фильтр по имени, адресу, эл. почте или контакту</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>Фильтр результатов</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Включить сортировку таблицы</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>ID поставщика</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>Контактный номер</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1 слишком длинное: не более %2 символов.</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>Не удаётся добавить этого поставщика.</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>Нельзя изменить: это системный поставщик по умолчанию для случая «не выбрано».</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>Не удаётся обновить этого поставщика.</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>Нельзя удалить: это системный поставщик по умолчанию для случая «не выбрано».</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>Нельзя удалить этого поставщика, так как есть складские позиции от него.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>Нельзя удалить этого поставщика, так как по нему есть заказы.</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>Не удаётся удалить этого поставщика.</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>ОТЧЁТ О ПОСТАВЩИКАХ</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Импорт поставщиков</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;На следующем шаге нужно будет указать CSV-файл с данными поставщиков. Этот файл должен быть точно в том же формате, который создаёт функция экспорта данных поставщиков. С его помощью можно обновить данные существующих поставщиков или добавить в систему новых.&lt;p&gt; &lt;p&gt;&lt;b&gt;Шаблон импорта:&lt;/b&gt; Чтобы получить шаблон импорта, сначала экспортируйте данные поставщиков в CSV-файл. Тот же формат используется для импорта данных поставщиков.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>Файлы данных (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>Импорт начат. Подождите...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>Обработка записи %1</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>Неверная строка с индексом %1</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>Импорт/обновление завершено.</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>Не удалось импортировать %1 из %2 строк (строки %3).</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Импорт/обновление</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>Печать в PDF</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Краткое руководство Tillvane</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>Режим возврата</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>Вход/выход</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Изображения товаров</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>Выбор покупателя</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Сведения о продаже</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Касса</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Управление товарами</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>Заказ поставщику</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>Добавить товар</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>Печатать название единицы</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>Базы данных</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>Изменить склад</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Экспорт данных</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>Настройки сервера</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>Генератор штрихкодов</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>Расход по заказу поставщику</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Удалить позицию</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Отчёт о продажах</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>Роль пользователя</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Экспорт склада</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>Папка изображений товаров</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>Обновить пользователя</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>Импорт покупателей</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>Импорт поставщиков</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>Принять товар</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>Ожидающая оплата</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Скрыть или показать столбцы</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Направление печати</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>Расположение кнопок</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Дополнительная печать в PDF</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>Права доступа к модулю</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>У вас нет доступа к этой функции. Обратитесь к АДМИНИСТРАТОРУ Tillvane и запросите нужные права.</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>Горячие клавиши &amp;&amp; руководство</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>Показать экранную цифровую клавиатуру</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>Показать калькулятор</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>Показать окно настроек</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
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
        <translation>Перемещение запаса</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>Код исходного запаса</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>Исходное количество</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>Количество для перемещения</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>Переместить в существующий запас</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>Код целевого запаса</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>Выберите целевой запас</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>Новый код запаса</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>Создать автоматически</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>Целевое место</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>Ошибка: исходный и целевой запасы совпадают.</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>Ошибка: целевой запас относится к другому товару, чем исходный.</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>Ошибка: введите количество больше 0.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>Ошибка: введите допустимое количество.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>Ошибка: введите допустимое количество, не превышающее исходный запас.</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>%1 ед. запаса успешно перемещено в целевой запас.</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>%1 ед. запаса успешно перемещено в целевой запас.</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>Ошибка: целевое значение пусто. Введите допустимое значение или включите автоматическое создание.</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>Ошибка: целевое значение уже присвоено другому запасу. Выберите другое или включите автоматическое создание.</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>Ошибка: исходный запас больше не существует.</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>Ошибка: не удалось переместить запас. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>Введите код запаса или выберите его</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>Ошибка: выберите или введите целевой запас.</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>Ошибка: ни один запас товара-источника не имеет кода %1. Выберите или введите другой целевой запас.</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>Ошибка: код запаса может содержать не более %1 символов, место хранения — не более %2.</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>Подключение к серверу MySql</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>Подключение к серверу...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>Базы данных MySql</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>Управление базами данных...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>Цифровая клавиатура</translation>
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
        <translation>Стереть</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Ввод</translation>
    </message>
</context>
<context>
    <name>NumberRules</name>
    <message>
        <source>can not be below 0</source>
        <translation>не может быть меньше 0</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>должно быть меньше %1</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>должно быть от 0 до 100 %</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>должно быть не меньше 0 и меньше 100 %</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>должно быть от 0 до %1</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>Значение %2 поля «%1» %3.</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>Ни один индекс не упорядочивает этот столбец: при сортировке по нему каждая страница большого списка читает все строки, что может занять несколько секунд.</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>Неверная оплаченная сумма. Пример: 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>НАЛИЧНЫЕ</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>КРЕДИТНАЯ КАРТА</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>ДЕБЕТОВАЯ КАРТА</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>ЧЕК</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>БАНКОВСКИЙ ПЕРЕВОД</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>ДРУГОЕ</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>отложение продажи %1 как &quot;%2&quot;</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>возврат отложенной продажи %1</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>Ошибка при открытии последовательного порта. Проверьте все параметры и повторите попытку.</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>Включить или отключить дисплей покупателя</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>Установите флажок, чтобы включить дисплей покупателя на кассе</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>Настройки порта дисплея покупателя</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>Имя порта</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>Бит в секунду</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>Биты данных</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Чётность</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>Стоповые биты</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>Управление потоком</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Дисплей покупателя</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>Набор команд</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>Число строк дисплея</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>Символов в строке</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>Приветствие</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>Сообщение длиной 45 символов.</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>Показать приветствие</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>Проверить дисплей покупателя</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>При нажатии «Показать текст» система попытается подключиться к дисплею покупателя с указанными выше настройками порта. Текст следующих строк будет отправлен на дисплей.</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>Первая строка</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Оплачено:      60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>Введите здесь пример оплаченной суммы</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>Вторая строка</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>К оплате:      39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>Введите здесь пример суммы к оплате</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>Показать текст</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>Очистить дисплей</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>Набор команд дисплея покупателя неизвестен. Выберите набор команд.</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>Продажа отсутствующих товаров</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>Разрешить продажу, даже если товара нет на складе</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>Показывать предупреждение при продаже отсутствующего товара</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Заказы поставщикам</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>Автоматически создавать заказы поставщикам для товаров, достигших точки заказа</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>Выбор товара</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>Включить выбор товара вводом его названия</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>Включить ввод со сканера штрихкодов (если сканер подключён)</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>Сброс количества и скидки</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>Сбрасывать значения по умолчанию после каждой операции</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>Скрыть или показать кнопки товаров с  изображениями</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>Показывать кнопки товаров с изображениями на экране кассы</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>Размер кнопок товаров с изображениями</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>Число строк &amp; столбцов</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>Если вы меняете число строк и столбцов, подберите также размер кнопок кассы.</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>Размер кнопки товара с изображением</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>Эта настройка меняет размер кнопок на экране кассы</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>Режим продажи по умолчанию</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>Режим товарного чека</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>Режим счёта на продажу</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>Заголовок чека</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>Заголовок счёта</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Настройки быстрой оплаты</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>Настроить горячие клавиши быстрой оплаты...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Справка...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>Сканер штрихкодов</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>Префикс сканера : Ctrl-B с шестнадцатеричным или десятичным значением 02, также называемый символом STX.
Суффикс сканера : возврат каретки, Enter или перевод строки в конце кода. Как запрограммировать эту функцию, см. руководство к сканеру.</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>Дополнительная справка...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Денежный ящик</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>Денежный ящик можно подключить к чековому принтеру и настроить через драйвер чекового принтера. См. руководство чекового принтера и настройки драйвера. </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>Рекламное сообщение</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>Для многострочного сообщения разбейте текст на несколько строк .</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>СЧЁТ НА ПРОДАЖУ</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>ТОВАРНЫЙ ЧЕК</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>Справка по сканеру штрихкодов</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>Чтобы использовать сканер штрихкодов, настройте на нём следующие префикс и суффикс. Экран кассы будет принимать все коды, отправленные сканером. Перевести фокус ввода в поле сканера можно в любой момент сочетанием Ctrl+B на клавиатуре.&lt;br&gt;&lt;b&gt;Префикс сканера&lt;/b&gt; : Ctrl-B с шестнадцатеричным или десятичным значением 02, также называемый символом STX. Он нужен, чтобы установить курсор в поле сканера.&lt;br&gt;&lt;b&gt;Суффикс сканера&lt;/b&gt; : добавьте в конце кода возврат каретки, клавишу Enter или символ новой строки. Символы новой строки (CRLF) кодируются как 0x0D (13 десятичное) и 0x0A (10 десятичное).После такой настройки сканер можно проверить в любом редакторе. Как запрограммировать эту функцию, см. руководство к сканеру. Каждый отсканированный код должен появляться на отдельной строке. Сочетание Ctrl-B (одновременное нажатие клавиш B и Ctrl) переводит курсор в поле сканера, если фокус не на нём. Префикс сканера делает то же самое.</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>Справка по быстрой оплате</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;Горячие клавиши быстрой оплаты&lt;/b&gt; — это сочетания клавиш для быстрого ввода оплаченной суммы без набора самой суммы. Девяти доступным сочетаниям можно назначить разные суммы. При нажатии такого сочетания соответствующая сумма вводится в поле оплаты на экране кассы, и операция сохраняется. Не нужно набирать сумму вручную, что экономит много времени в загруженный день. Настроить эти сочетания можно кнопкой слева. &lt;br&gt; &lt;br&gt;&lt;b&gt;Пример&lt;/b&gt;&lt;br&gt;Допустим, сочетанию Ctrl+1 (нажатие клавиши 1 при нажатой клавише Ctrl) назначена сумма 10. На кассе после добавления позиций в продажу последний шаг — ввести оплаченную сумму и сохранить операцию. Это требует набора текста и нажатия кнопок. Если нажать Ctrl+1, в поле оплаты будет введено 10, и операция сохранится автоматически. Если включён режим счёта, статус счёта (НЕ ОПЛАЧЕН, ЧАСТИЧНО ОПЛАЧЕН или ОПЛАЧЕН) обновится соответствующим образом. </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>Принтеры по умолчанию для кассы и отчётов</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>Принтер отчётов</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>Основной принтер кассы        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>Дополнительный принтер кассы</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>Автоматически печатать на дополнительном принтере при печати на основном принтере кассы</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>Дополнительный принтер кассы</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>Печать на кассе</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>Выберите принтер, подходящий для выбранного выше размера. Например, если выбран размер чековой ленты, принтер кассы должен быть чековым принтером. </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>Крупноформатный чек (напр., A4)</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>Размер маленького чека </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Печать в PDF</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>Папка изображений товаров</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>Поместите все изображения товаров в одну папку и выберите её кнопкой &apos;Выбрать&apos;. Если вы хотите запускать Tillvane на других компьютерах или устройствах, скопируйте на них эту папку и укажите путь к ней.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>Указать путь к папке изображений товаров</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Изображения товаров</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>Поместите все изображения товаров в эту папку. Скопируйте папку на каждый компьютер или устройство с Tillvane Network и укажите в этом поле путь к ней на каждом из них.</translation>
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
        <translation>УПРАВЛЕНИЕ ТОВАРАМИ</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Скрыть или показать поиск</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Код товара</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>Позиции товаров</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Товары</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Включить сортировку таблицы</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>Запас / склад</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>Показать изображение</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>ДВАЖДЫ ЩЁЛКНИТЕ СТРОКУ ТАБЛИЦЫ, ЧТОБЫ ВЫБРАТЬ ТОВАР</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Наименование товара</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>Единиц в упаковке</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Название единицы</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Название подъединицы</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>Печатать единицу</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>Услуга</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>Ставка %1</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>Код запаса</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>Номер партии</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>Срок годности</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>Место хранения</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Закупочная стоимость</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>Цена продажи без %1</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>Подколичество</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>Кнопка кассы</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Скидка</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>Точка заказа</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>Количество дозаказа</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;ВАЖНО:&lt;/b&gt; Путь к папке изображений не задан. Откройте окно настроек, укажите путь к папке изображений и поместите в неё все изображения товаров.&lt;br&gt;&lt;b&gt;СОВЕТ:&lt;/b&gt; Дважды щёлкните любую строку, чтобы открыть или изменить данные товара.&lt;/b&gt;&lt;br&gt; Утилита импорта позволяет импортировать новые товары или обновлять существующие. Обновите данные товаров в CSV-файле и нажмите кнопку «Импорт». Все товары и склад будут обновлены  новыми данными. CSV-файл можно открыть и изменить в Excel или другой программе по вашему выбору.</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;СОВЕТ:&lt;/b&gt; Дважды щёлкните любую строку, чтобы открыть или изменить данные товара.&lt;/b&gt;&lt;br&gt; Утилита импорта позволяет импортировать новые товары или обновлять существующие. Обновите данные товаров в CSV-файле и нажмите кнопку «Импорт». Все товары и склад будут обновлены  новыми данными. CSV-файл можно открыть и изменить в Excel или другой программе по вашему выбору.&lt;br&gt;&lt;b&gt;ИЗМЕНЕНИЕ ЗАПАСОВ&lt;/b&gt; После выбора товара на вкладке «Товары» его запасы появятся на второй вкладке. Кнопки «Добавить», «Изменить» и «Удалить» работают в зависимости от выбранной вкладки.&lt;br&gt;&lt;b&gt;СКРЫТЬ ИЛИ ПОКАЗАТЬ СТОЛБЦЫ&lt;/b&gt; Щелчок правой кнопкой мыши в любом месте таблицы открывает контекстное меню. С его помощью можно легко скрывать и показывать столбцы для удобства просмотра&lt;br&gt;&lt;b&gt;КЛАВИША ENTER&lt;/b&gt; Нажатие Enter в поле поиска равносильно нажатию кнопки «Поиск».</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>Управление товарами</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>Изображение не найдено в папке изображений: </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>ВЫБЕРИТЕ ТОВАР НА ВКЛАДКЕ «ТОВАРЫ», ЗАТЕМ ПЕРЕЙДИТЕ НА ВКЛАДКУ «СКЛАД», ЧТОБЫ ИЗМЕНИТЬ ЗАПАС.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>ВЫБЕРИТЕ ТОВАР НА ВКЛАДКЕ «ТОВАРЫ», ЗАТЕМ ПЕРЕЙДИТЕ НА ВКЛАДКУ «СКЛАД», ЧТОБЫ ИЗМЕНИТЬ ЗАПАС.</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>ВЫБЕРИТЕ ЗАПАС НА ВКЛАДКЕ «СКЛАД» ДЛЯ ИЗМЕНЕНИЯ</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>ВЫБЕРИТЕ ТОВАРЫ ДЛЯ УДАЛЕНИЯ</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>Удалить товар</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>Действительно удалить выбранные товары ([%1])?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>Нельзя удалить товар с кодом [%1], так как по нему есть запасы на складе. Сначала удалите запас на вкладке склада, затем товар.</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>Нельзя удалить товар с кодом [%1], так как по нему есть заказ поставщику. Сначала удалите заказ поставщику по этому товару, затем товар.</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>Не удаётся удалить этот товар из-за системной ошибки.</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>ВЫБЕРИТЕ ЗАПАС ДЛЯ УДАЛЕНИЯ</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>Удалить запас</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>Действительно удалить выбранные запасы ([%1])?</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>Не удалось удалить %1 из выбранных запасов.</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>ОТЧЁТ О ТОВАРАХ</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>Подождите...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>СРОК ГОДНОСТИ</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>Управление закупками</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ ЗАКУПКАМИ</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Скрыть или показать поиск</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>Название поставщика</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>Статус заказа</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Статус оплаты</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>Дата доставки   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>Дата отправки   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>Заказы поставщикам</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Включить сортировку таблицы</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>Добавить...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Дата отправки</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>Дата доставки</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Поставщик</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>Время последнего изменения</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Промежуточный итог</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>Оплаченная сумма</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>Удалить заказы поставщикам</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>Действительно удалить выбранные заказы поставщикам (%1)?</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>Эти заказы поставщикам удалить не удалось, они остались без изменений: %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>ОТЧЁТ О ЗАКАЗАХ ПОСТАВЩИКАМ</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>Создание PDF-файла...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>Запуск почтового клиента...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> файл языковых настроек не найден. Обратитесь в поддержку и установите нужные языковые настройки.</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>Tillvane Network уже запущен для этого пользователя. Одновременно работает только одна копия: переключитесь на её окно.</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>Не удалось создать файл %1: %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>Не удалось прочитать склад, поэтому файл не записан: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>Не удалось полностью записать файл %1: %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>Данные успешно экспортированы в файл %1</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>Экспорт склада</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>Весь склад и данные товаров будут экспортированы в текстовый файл с расширением CSV. Данные будут разделены запятой, точкой с запятой или табуляцией, в зависимости от выбора в окне настроек. После экспорта этот файл можно открыть в Excel или другой программе по вашему выбору для просмотра, печати или иной работы. Изменив файл, вы можете снова обновить склад, импортировав его инструментом импорта.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>Шаблон импорта</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>Шаблон импорта успешно создан и сохранён в файл %1</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>Пример файла импорта</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>Пример файла импорта успешно создан и сохранён в файл %1</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>Перезапись файла</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>Файл уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>Импорт/обновление</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>Импорт/обновление завершены, обработано записей: %1.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>Обработано записей: %1. При обработке возникли ошибки. Журнал импорта %2 не удалось записать, поэтому строки с ошибками не перечислены.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>Обработано записей: %1. При обработке возникли ошибки. Они записаны в журнал; просмотрите журнал импорта %2.<byte value="xd"/>
<byte value="xd"/>
Открыть файл журнала сейчас?</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>Не удалось прочитать файл до конца: %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>Настройки быстрой оплаты</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>Настройки быстрой оплаты для кассы</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>Оплаченная сумма в Rs</translation>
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
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>Оплаченная сумма в </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>Неверная сумма.</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>Горячие клавиши успешно сохранены.</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>Логотип маленького чека</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>Печатать  логотип на маленьком чеке         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>Размер логотипа на маленьком чеке</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>Параметры страницы принтера маленьких чеков</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>Направление печати</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>Ширина бумаги [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>Высота бумаги [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>Левое поле [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>Правое поле [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>Верхнее поле [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>Нижнее поле [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>Денежный ящик</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>Денежный ящик можно подключить к чековому принтеру и настроить через драйвер чекового принтера. См. руководство чекового принтера и настройки драйвера. </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>Печать вверх ногами</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>Обычное направление печати</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>Печать в PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Файл [%1] уже открыт или заблокирован. Закройте этот PDF-файл и повторите печать.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Печать в PDF</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Измените настройки принтера отчётов в окне настроек. Сейчас настроена печать в PDF-файл.</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Измените настройки принтера кассы в окне настроек. Сейчас настроена печать в PDF-файл.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>Дополнительная печать в PDF</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Измените настройки дополнительного принтера кассы в окне настроек. Сейчас настроена печать в PDF-файл.</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>&amp;Закрыть...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>Дата начала %1 позже даты окончания %2. Выберите даты заново.</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>Финансовый отчёт</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>Отчёт о расходах</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Отчёт о количестве и стоимости запасов</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>ФИНАНСОВЫЙ ОТЧЁТ (СЕГОДНЯ)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>ФИНАНСОВЫЙ ОТЧЁТ (ВЧЕРА)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>ФИНАНСОВЫЙ ОТЧЁТ (ПОСЛЕДНИЕ 7 ДНЕЙ)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>ФИНАНСОВЫЙ ОТЧЁТ (ПОСЛЕДНИЕ 30 ДНЕЙ)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>ФИНАНСОВЫЙ ОТЧЁТ</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>ОТЧЁТ О РАСХОДАХ (СЕГОДНЯ)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>ОТЧЁТ О РАСХОДАХ (ВЧЕРА)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>ОТЧЁТ О РАСХОДАХ (ПОСЛЕДНИЕ 7 ДНЕЙ)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>ОТЧЁТ О РАСХОДАХ (ПОСЛЕДНИЕ 30 ДНЕЙ)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>ОТЧЁТ О РАСХОДАХ</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>Параметр отчёта</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>Дата начала</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>Дата окончания  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>Печать в PDF</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>Файл [%1] уже открыт или заблокирован. Закройте этот PDF-файл и повторите печать.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Печать в PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Измените настройки принтера отчётов в окне настроек. Сейчас настроена печать в PDF-файл.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>Обработка строки %1 из %2 для печати...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>Не все строки удалось прочитать с сервера базы данных, поэтому PDF-файл не записан. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>Не все строки удалось прочитать с сервера базы данных, поэтому отчёт не напечатан. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>Не напечатано, шире страницы: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>Этот список займёт при печати около %1 страниц (%2 строк). Напечатать их все?</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>Просмотр отчётов</translation>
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
        <translation>ДАТА НАЧАЛА :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>ДАТА ОКОНЧАНИЯ :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>Скрыть или показать сводку</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>Всего продаж</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>Закупочная стоимость</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>Закупочная стоимость проданных товаров</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>Чистые продажи</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Общая скидка</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>Всего налога с продаж</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>Проданные товары</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>Возвращённые товары</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>Всего расходов</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>Группировать результаты по</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Пользователь</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Покупатель</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Товар</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>Установите флажок, чтобы показать возвращённые товары</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>Группировать расходы по</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>Отдельные расходы</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>Фильтр результатов по поставщику</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>Количество на складе</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>Общая закупочная стоимость</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Включить сортировку таблицы</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>Добавить в заказ поставщику</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Итого %1</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>ДАТА НАЧАЛА : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>ДАТА ОКОНЧАНИЯ : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>Фильтр по категории</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>Скрыть или показать столбцы</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Скрыть или показать столбцы&lt;/b&gt; Щелчок правой кнопкой мыши в любом месте таблицы открывает контекстное меню. С его помощью можно легко скрывать и показывать столбцы для удобства просмотра&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>Отметьте все столбцы, которые нужно показывать</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>Скрыть/показать столбцы</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>РЕЗУЛЬТАТЫ ПО ДАТАМ</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>РЕЗУЛЬТАТЫ ПО ПОКУПАТЕЛЯМ</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>РЕЗУЛЬТАТЫ ПО ТОВАРАМ</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>РЕЗУЛЬТАТЫ ПО ПОЛЬЗОВАТЕЛЯМ</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>РЕЗУЛЬТАТЫ ПО КАТЕГОРИЯМ</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>Обработка строки %1 из %2 для печати...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Печать в PDF</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>Измените настройки принтера отчётов в окне настроек. Сейчас настроена печать в PDF-файл.</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>Печать документа, подождите...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>Создание PDF-документа, подождите...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>Закупленные позиции</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>Всего расходов : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>Всего продаж : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>Общая закупочная стоимость (проданные товары) : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>Чистые продажи (проданные товары) : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[Чистые продажи = Продажи - Закупочная стоимость проданных товаров] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>Общая скидка : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>Всего продано товаров : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>Всего возвращено товаров : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>Всего %1 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>КОЛИЧЕСТВО НА СКЛАДЕ</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>СТОИМОСТЬ ЗАПАСА</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>КАТЕГОРИЯ</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>НАЧАЛЬНАЯ ДАТА</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>КОНЕЧНАЯ ДАТА</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>ДАТА</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>ПОЛЬЗОВАТЕЛЬ</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>КЛИЕНТ</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>ТОВАР</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>ПРОДАЖИ</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>ПРОДАНО ТОВАРОВ</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>ПРОДАНО ПОДТОВАРОВ</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>СКИДКА</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>ЗАКУПОЧНАЯ СТОИМОСТЬ</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>ВОЗВРАТЫ</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>ВОЗВРАЩЕНО ТОВАРОВ</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>ВОЗВРАЩЕНО ПОДТОВАРОВ</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>СУММА</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>ОПИСАНИЕ</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>ВСЕГО РАСХОДОВ</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>КОД ЗАПАСА</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>КОЛИЧЕСТВО</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>ПОСТАВЩИК</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>ПАРТИЯ</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>МЕСТО ХРАНЕНИЯ</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>ПРОДАЖНАЯ СТОИМОСТЬ</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>КОД</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>ЗАКУПОЧНАЯ ЦЕНА</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>СРОК ГОДНОСТИ</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>ЕДИНИЦА</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>ID ТОВАРА</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>Не удалось прочитать отчёт с сервера базы данных, поэтому он не показан. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>Финансовые отчёты</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>Финансовый отчёт за текущий день</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>Финансовый отчёт за прошлый день</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>Финансовый отчёт за последние 7 дней</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>Финансовый отчёт за последние 30 дней</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>Финансовый отчёт за выбранный период</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>Просмотреть финансовый отчёт</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>Отчёты о расходах</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>Отчёт о расходах за текущий день</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>Отчёт о расходах за прошлый день</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>Отчёт о расходах за последние 7 дней</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>Отчёт о расходах за последние 30 дней</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>Отчёт о расходах за выбранный период</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>Просмотреть отчёт о расходах</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>Складские отчёты</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>Товары с низким запасом</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>Запасы с истекающим сроком годности в течение заданного числа дней</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>Запасы с истекающим сроком годности в ближайшие шесть месяцев</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>Товары, отсутствующие на складе</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>Отчёт о количестве и стоимости запасов</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>Просмотреть складской отчёт</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>Отчёт о продажах</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>Итоги продаж в этом отчёте округлены в соответствии с числом знаков после запятой, заданным в окне настроек. Например, если задано 0 знаков после запятой, числа будут округлены следующим образом</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>Значение низкого запаса должно быть целым числом, например 5.</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>Число дней должно быть целым, например 30.</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>ЗАПАС МЕНЬШЕ (%1)</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>ТОВАРЫ, ИСТЕКАЮЩИЕ ЧЕРЕЗ (%1) ДН.</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>ТОВАРЫ, ИСТЕКАЮЩИЕ ЧЕРЕЗ ШЕСТЬ МЕСЯЦЕВ</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>ТОВАРЫ, КОТОРЫХ НЕТ В НАЛИЧИИ</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>Возврат: %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1 и %2 подъединиц</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>строка %1 x %2 (запас %3) в продаже %4</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>строка возврата %1 x %2 (запас %3) в продаже %4</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>открытие новой продажи</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>удаление продажи %1</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>удаление строки из продажи %1</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>оплата продажи %1</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>Примечания: 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>Строка </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>Покупатель:</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>ВАША ОБЩАЯ ЭКОНОМИЯ: %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>Номер чека</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>Номер счёта</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Срок оплаты</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Дата отправки</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Способ доставки</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Покупатель</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>Доставить по адресу</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Товар</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Скидка</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Сумма по строке</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Промежуточный итог</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Сумма к оплате</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>Способ оплаты</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>Управление продажами</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>УПРАВЛЕНИЕ ПРОДАЖАМИ</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>Скрыть или показать поиск</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>Номер чека или счёта</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>Дата операции   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Имя покупателя</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>Срок оплаты</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>Выберите тип продажи</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>Статус оплаты</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Показать все</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Продажи</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>Включить сортировку таблицы</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>Сведения о продаже</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>Открыть на кассе</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>Сохранить как PDF</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>ВЫБЕРИТЕ СТРОКУ ТАБЛИЦЫ ОДНИМ ЩЕЛЧКОМ И НАЖМИТЕ КНОПКУ «ВЫБРАТЬ»</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>НЕ ОПЛАЧЕН</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>ЧАСТИЧНО ОПЛАЧЕН</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>ОПЛАЧЕН</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>ТОВАРНЫЕ ЧЕКИ</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>СЧЕТА НА ПРОДАЖУ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>Продавец</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Отметка времени</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Оплачено</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>Сумма к оплате</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>Тип продажи</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>Дата отправки</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>ID покупателя</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>Доставить на адрес покупателя?</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>Получатель</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>Адрес доставки</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>Контакт для доставки</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>Способ доставки</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>Общая скидка</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>Тип оплаты</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>Номер операции</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>ID магазина</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>ID терминала</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>Номер позиции</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>Наименование товара</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>Закупочная цена</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>Цена продажи</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>Подъединицы</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Скидка</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>Сумма по строке</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>Закупочная стоимость строки</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Строка %1</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>Код запаса / штрихкод</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>Единиц в упаковке</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Название единицы</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>Название подъединицы</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>Печатать единицу?</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>Ставка налога</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>Возвращено</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>Сведения о продаже</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Перейдите на вкладку &apos;Сведения о продаже&apos;, чтобы просмотреть подробности этой продажи. На этой вкладке перечислены все отдельные позиции. Можно также дважды щёлкнуть строку, чтобы сразу перейти на страницу сведений.&lt;/p&gt; &lt;p&gt;&lt;b&gt;СКРЫТЬ ИЛИ ПОКАЗАТЬ СТОЛБЦЫ&lt;/b&gt; Щелчок правой кнопкой мыши в любом месте таблицы открывает контекстное меню. С его помощью можно легко скрывать и показывать столбцы для удобства просмотра&lt;/p&gt;&lt;p&gt;&lt;b&gt;СОВЕТ: КЛАВИША ENTER&lt;/b&gt; Нажатие Enter в поле поиска равносильно нажатию кнопки «Поиск».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>Удалить продажу</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>Выберите строку в таблице продаж и нажмите «Удалить».</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>Действительно удалить выбранные продажи ([%1]) и связанные с ними сведения?</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>Эти продажи удалить не удалось, они сохранены полностью: %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>Открыть продажу</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>Строка не выбрана. Сначала выберите строку.</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>ОТЧЁТ О ПРОДАЖАХ</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>Пока неизвестно, были ли удалены эти продажи: %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>СЧЁТ</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>ЧЕК</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>НЕ ОПЛАЧЕН</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>ЧАСТИЧНО ОПЛАЧЕН</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>ОПЛАЧЕН</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>ОТКРЫТ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ДА</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>НЕТ</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>НЕ ВЫБРАН</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>Роли и права пользователей</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>Управление ролями и правами пользователей...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>Контрольные вопросы</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>Контрольные вопросы для пользователя:</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>В1. Как называлась ваша начальная школа?</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>В2. В каком городе или посёлке живёт ваша сестра или брат?</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>В3. Как звали вашего любимого учителя?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>Ответьте на все вопросы.</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>Ошибка при сохранении ответов на контрольные вопросы. Повторите попытку.</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>Ответы на контрольные вопросы успешно обновлены. Если вы забудете пароль, вам нужно будет ответить на эти вопросы. Запишите ответы и храните их в надёжном месте.</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>Ответы на контрольные вопросы успешно добавлены. Если вы забудете пароль, вам нужно будет ответить на эти вопросы. Запишите ответы и храните их в надёжном месте.</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>Проверка пройдена. Сейчас вы войдёте в систему и сможете сбросить пароль в окне «Пользователи».</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>Проверка не пройдена. Повторите попытку.</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>Слишком много неверных ответов. Повторите попытку через %1 с.</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>Выбор</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>Снимите флажки со всех столбцов, которые не нужно печатать</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ServerLoginPrompt</name>
    <message>
        <source>Database Server Login</source>
        <translation>Вход на сервер базы данных</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>Для смены баз данных нужен вход на сервер базы данных.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>Сервер базы данных отклонил этот вход.</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>Сервер баз данных %1, порт %2 недоступен. Убедитесь, что он работает и что настройки подключения указывают на него.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>Этому входу на сервер баз данных нельзя писать в базу инвентаря.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>Этот вход на сервер базы данных не может записывать в складскую базу данных магазина. Если на этом компьютере она не выбрана, он должен иметь право записи в каждую складскую базу данных, доступную сохранённому входу этого компьютера.</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>Настройки сервера</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>Подключение к серверу баз данных MySQL</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>Имя подключения</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>Имя подключения, напр. Локальный сервер</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>Адрес сервера</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>Введите IP или имя сервера</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>Порт сервера</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>Порт MySQL, напр. 3306</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>Введите имя пользователя базы данных MySQL</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>Введите пароль пользователя базы данных MySQL</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillvane Network хранит данные на &lt;b&gt;сервере баз данных MySQL&lt;/b&gt;. Сервер должен быть установлен и запущен: на этом компьютере, на другом компьютере вашей сети или на внешнем хостинге.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Адрес сервера:&lt;/b&gt; IP-адрес или имя компьютера сервера. Введите &lt;b&gt;localhost&lt;/b&gt; или &lt;b&gt;127.0.0.1&lt;/b&gt;, если сервер работает на этом компьютере.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Порт сервера:&lt;/b&gt; порт, который прослушивает сервер; порт по умолчанию — &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Имя пользователя:&lt;/b&gt; пользователь MySQL; пользователь по умолчанию — &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Пароль:&lt;/b&gt; пароль, заданный для этого пользователя при установке сервера.&lt;/p&gt;&lt;p&gt;Нажмите &lt;b&gt;Проверить&lt;/b&gt;, чтобы проверить подключение, а затем &lt;b&gt;Сохранить&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;Как установить сервер MySQL: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;Руководство по установке MySQL&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>Подключение к базе данных...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>Подключение к серверу</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>Подключение к серверу УСПЕШНО!</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>Подключиться к серверу НЕ УДАЛОСЬ!. Проверьте все параметры.</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>Подключение к серверу НЕ УДАЛОСЬ! с этими настройками, и они не сохранены. Проверьте все параметры.</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>Чтобы сохранить другой вход на сервер баз данных, пока никто не вошёл, нужен пароль сохранённого входа или вход на сервер баз данных, которому можно писать в базу инвентаря.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Компания</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Налоги</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>Маленький чек</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>Касса</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>Дисплей покупателя</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>Изображения товаров</translation>
    </message>
    <message>
        <source>MySql Server</source>
        <translation>Сервер MySql</translation>
    </message>
</context>
<context>
    <name>SmallReceipt</name>
    <message>
        <source>Change: %1</source>
        <translation>Сдача: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>Дата : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>Чек № : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>Покупатель : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>Кассир : %1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Кол.</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Товар</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>Цена за единицу</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>Промежуточный итог: %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>Всего %1: %2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>Итого: %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>Оплачено: %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>К оплате: %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>Общая скидка: %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>Способ оплаты: %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>перемещение %1 единиц из запаса %2 в запас %3</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>перемещение %1 единиц из запаса %2 в новую партию</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>приёмка %1 единиц позиции заказа %2</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>изменение запаса %1</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Нажмите здесь, чтобы отключить или включить расчёт налога с продаж&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>Включить ставки и расчёт налогов</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>Если налог отключён, сведения о налоге не будут отображаться на чеках и заказах поставщикам.</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>Название налога с продаж</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Укажите в соответствии с местными налоговыми правилами. Будет отображаться на чеках&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>Пример: НДС, GST, Налог</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>Ставки налога</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>Задать несколько ставок налога и назначить их разным налоговым категориям товаров</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>Ставка налога A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>Ставка налога B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>Ставка налога C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>Знаков после запятой в ставке налога</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>Округление налога с продаж</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>Округление вниз        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>Округление вверх        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>Ближайшее значение        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>Что это?</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>Настройки налогов</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>Введите число знаков после запятой для налога от 2 до 6</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>Неверная ставка налога A. Введите число, не более %1 знаков после запятой. Пример 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>Неверная ставка налога B. Введите число, не более %1 знаков после запятой. Пример 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>Неверная ставка налога C. Введите число, не более %1 знаков после запятой. Пример 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>Отключить налог?</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>Действительно отключить налог с продаж в системе? Ставка налога с продаж будет установлена в 0 для всех товаров и запасов в системе. Сведения о налоге не будут отображаться на чеках, счетах и заказах поставщикам.</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>Не удалось установить ставки налога товаров в 0, поэтому налог остаётся включённым.
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>Округление налога с продаж</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;Во многих случаях законы отдельных штатов или местные законы требуют округлять налог с продаж в большую сторону; тогда выберите вариант «Округление вверх». Разницу показывает следующий пример.&lt;/p&gt;&lt;p&gt;Пусть ставка налога для товара составляет 7.25%, а цена товара без налога — 10. После начисления налога цена составит 10.725. Если ваша валюта — USD, эту сумму нужно округлить. При первом варианте &lt;b&gt;Ближайшее значение&lt;/b&gt; округлённая сумма будет 10.72, а при втором варианте &lt;b&gt;Округление вверх&lt;/b&gt; — 10.73. Разница невелика, но в некоторых странах и штатах требуется округлять последний значащий знак после запятой в большую сторону.&lt;/p&gt; &lt;p&gt;Другой пример: сумма до округления — 10.726. Тогда в обоих случаях после округления получится 10.73. Если сумма до округления, скажем, 10.724, то в обоих случаях итог составит 10.72. Таким образом, разница есть только тогда, когда третий знак после запятой равен 5. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>Соединение с сервером базы данных не открыто.</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>Сервер базы данных прервал операцию до её сохранения.</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>Другие кассы снова и снова одновременно изменяли те же записи; изменение не сохранено. Попробуйте ещё раз.</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>Другие кассы одновременно изменяют те же записи. Ожидание сохранения: %1...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>Повторное подключение к серверу базы данных для сохранения: %1...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>Предыдущее изменение тех же записей могло быть сохранено, а могло и нет, как вам только что сообщили: сначала проверьте это вручную. Сохранить также %1?</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>Другая касса или задача на сервере базы данных слишком долго удерживала блокировку записей; изменение не сохранено. Повторите попытку.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>Соединение с сервером базы данных прервалось во время сохранения изменения, и сервер не успел ответить, было ли оно сохранено: возможно, оно сохранено. Это будет проверено, как только сервер ответит, перед следующим изменением, и вам сообщат, было ли оно сохранено.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>Соединение с сервером базы данных прервалось во время сохранения изменения. Ожидание ответа сервера, было ли сохранено: %1...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>изменение</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>Прежнее изменение</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>Сервер сообщает, что стало с прежним изменением с неизвестным результатом: %1 — сохранено.</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>Сервер сообщает, что стало с прежним изменением с неизвестным результатом: %1 — не сохранено.</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>Сервер ещё не сообщил, сохранено ли: %1, поэтому больше ничего не сделано. Повторите попытку, когда сервер ответит.</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>Программа всё ещё ждёт ответа сервера базы данных; ничего не сделано.</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>Сервер больше не может сообщить, что стало с прежним изменением с неизвестным исходом: %1 могло быть сохранено, а могло и нет, так как его запись была старше %2 дней и удалена. Проверьте вручную.</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>Изменения с неизвестным исходом</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>Не удалось прочитать файл с изменениями, исход которых ещё неизвестен, %1 (%2). Он отложен как %3, и изменения, которые он может содержать, не проверяются: отдайте его на проверку. Изменения, которые хранит эта программа, сохранены.</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>Файл с изменениями, исход которых ещё неизвестен, %1, не удалось ни прочитать (%2), ни отложить, и изменения, которые он может содержать, не проверяются: отдайте его на проверку. Изменения, которые хранит эта программа, сохраняются, пока она работает.</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>Не удалось записать в %1 изменения, исход которых ещё неизвестен (%2). Программа хранит их и проверит, как только сервер ответит, но перезапущенная программа о них не узнает: не закрывайте её до тех пор и отдайте файл на проверку.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>это не список изменений</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>Ничего не сделано: %1 не сохранено повторно.</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>Сохранить ещё раз?</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>Предыдущее изменение тех же записей было сохранено, как вам только что сообщили. Сохранить также %1?</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>Ожидание, пока сервер базы данных сохранит %1...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>«%1» — не дата в формате %2.</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>Проверка версии</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>Служба версий недоступна. Повторите попытку позже.</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>У вас последняя версия %1</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>Доступна для загрузки последняя версия ( %1 ). Загрузить её сейчас?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>Новая версия</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>Хост службы версий не найден. Проверьте подключение этого компьютера к интернету и повторите попытку позже.</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>Служба версий отклонила подключение. Повторите попытку позже.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Нажмите здесь, чтобы посмотреть обучающие видео Tillvane&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>Больше не показывать это сообщение</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>Добро пожаловать в</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>Продажи, склад, закупки и отчёты для вашего магазина — на каждой кассе вашей сети.</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>Файл записан</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>Файл записан в:
%1

Не удалось запустить программу для его просмотра; откройте его из этой папки.</translation>
    </message>
</context>
</TS>
