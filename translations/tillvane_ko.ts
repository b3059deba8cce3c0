<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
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
        <translation>버전 확인</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;SUPPORT: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;지원: &lt;a href=&quot;mailto:support@tillvane.net?subject=Tillvane Network Support&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;support@tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;WEB: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;웹: &lt;a href=&quot;https://www.tillvane.net&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;www.tillvane.net&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Follow Tillvane on Facebook &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;FACEBOOK: &lt;a href=&quot;https://www.facebook.com/tillvane&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Facebook에서 Tillvane 팔로우 &lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;THIS SOFTWARE IS PROVIDED BY ORBELIN &amp;quot;AS IS&amp;quot;, WITHOUT WARRANTY OF ANY KIND, EXPRESS OR IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE. IN NO EVENT SHALL ORBELIN BE LIABLE FOR ANY DIRECT, INDIRECT, INCIDENTAL, SPECIAL, EXEMPLARY OR CONSEQUENTIAL DAMAGES ARISING IN ANY WAY OUT OF THE USE OF THIS SOFTWARE, EVEN IF ADVISED OF THE POSSIBILITY OF SUCH DAMAGE.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p align=&quot;justify&quot;&gt;본 소프트웨어는 ORBELIN이 &amp;quot;있는 그대로&amp;quot; 제공하며, 설계, 상품성 및 특정 목적에의 적합성에 대한 보증을 포함하되 이에 국한되지 않는 어떠한 명시적 또는 묵시적 보증도 하지 않습니다. 어떠한 경우에도 ORBELIN은 본 소프트웨어의 사용으로 인해 어떤 식으로든 발생하는 직접적, 간접적, 부수적, 특별, 징벌적 또는 결과적 손해에 대해, 그러한 손해의 가능성을 통보받은 경우에도 책임을 지지 않습니다.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Third Party</source>
        <translation>타사</translation>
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
        <translation>본 소프트웨어는 LGPL 라이선스에 따라 Qt 라이브러리를 사용합니다. Qt LGPL 라이선스 사본은 설치 파일과 함께 제공됩니다.

Qt:
https://www.qt.io/licensing/open-source-lgpl-obligations
https://www.gnu.org/licenses/lgpl-3.0.html

MariaDB Connector/C(데이터베이스 서버에 연결하는 클라이언트 라이브러리), GNU 약소 일반 공중 사용 허가서 버전 2.1:
https://mariadb.com/kb/en/mariadb-connector-c/
https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html

zint(바코드 심볼을 인코딩하는 라이브러리), BSD 3조항 라이선스:
https://zint.org.uk/
https://opensource.org/licenses/BSD-3-Clause

Tango 아이콘 테마(프로그램 아이콘 대부분의 출처), 제작자가 퍼블릭 도메인으로 공개:
http://tango.freedesktop.org/Tango_Icon_Library

프로그램의 기타 그림은 이 프로그램을 위해 그려졌으며 프로그램과 동일한 라이선스를 따릅니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>AddEditExpenseDialog</name>
    <message>
        <source>Add/Edit Expense</source>
        <translation>경비 추가/편집</translation>
    </message>
    <message>
        <source>Edit Expense Categories...</source>
        <translation>경비 분류 편집...</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Expense Date</source>
        <translation>경비 날짜</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>금액</translation>
    </message>
    <message>
        <source>Enter expense amount and press Enter </source>
        <translation>경비 금액을 입력하고 Enter를 누르세요 </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Enter here expense description. For example, travel expenses from office to customer&apos;s location. </source>
        <translation>여기에 경비 설명을 입력하세요. 예: 사무실에서 고객 위치까지의 출장비. </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Can not find or create the expense category &quot;%1&quot;. The expense is not recorded.</source>
        <translation>경비 분류 &quot;%1&quot;을(를) 찾거나 만들 수 없습니다. 경비가 기록되지 않았습니다.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Please select expense category</source>
        <translation>경비 분류를 선택하세요</translation>
    </message>
    <message>
        <source>Amount is not valid. Example 50%1</source>
        <translation>금액이 올바르지 않습니다. 예: 50%1</translation>
    </message>
    <message>
        <source>Description is too long: at most %1 characters.</source>
        <translation>설명이 너무 깁니다: 최대 %1자입니다.</translation>
    </message>
    <message>
        <source>%1%2 updated under %3 category </source>
        <translation>%1%2이(가) &apos;%3&apos; 분류에서 업데이트되었습니다 </translation>
    </message>
    <message>
        <source>%1%2 added under %3 category </source>
        <translation>%1%2이(가) &apos;%3&apos; 분류에 추가되었습니다 </translation>
    </message>
    <message>
        <source>Error: Can not update expense record.</source>
        <translation>오류: 경비 기록을 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Error: Can not add new expense.</source>
        <translation>오류: 새 경비를 추가할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>AddEditPOItemDialog</name>
    <message>
        <source>Add Purchase Order Item</source>
        <translation>발주 품목 추가</translation>
    </message>
    <message>
        <source>Purchase Order Item</source>
        <translation>발주 품목</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>상품</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>상품 코드</translation>
    </message>
    <message>
        <source>Barcode or Product Code</source>
        <translation>바코드 또는 상품 코드</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter product code and press enter&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;상품 코드를 입력하고 Enter를 누르세요&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search Item</source>
        <translation>품목 검색</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>매입가</translation>
    </message>
    <message>
        <source>Without</source>
        <translation>미포함</translation>
    </message>
    <message>
        <source>With</source>
        <translation>포함</translation>
    </message>
    <message>
        <source>Order Quantity</source>
        <translation>발주 수량</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>행 합계</translation>
    </message>
    <message>
        <source>Item Details</source>
        <translation>품목 정보</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>상품명</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>단가</translation>
    </message>
    <message>
        <source>Per Unit</source>
        <translation>단위당</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>재고</translation>
    </message>
    <message>
        <source>Purchased Price</source>
        <translation>매입가</translation>
    </message>
    <message>
        <source>Total Stock</source>
        <translation>총 재고</translation>
    </message>
    <message>
        <source>Search Stock...</source>
        <translation>재고 검색...</translation>
    </message>
    <message>
        <source>Received Stock Details</source>
        <translation>입고 재고 정보</translation>
    </message>
    <message>
        <source>Product Code  </source>
        <translation>상품 코드  </translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>발주 수량</translation>
    </message>
    <message>
        <source>Total Received  </source>
        <translation>총 입고량  </translation>
    </message>
    <message>
        <source>Received Quantity</source>
        <translation>입고 수량</translation>
    </message>
    <message>
        <source>Enter Received Quantity</source>
        <translation>입고 수량 입력</translation>
    </message>
    <message>
        <source>Add to Existing Stock       </source>
        <translation>기존 재고에 추가       </translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If not checked a new stock will created for this product&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;선택하지 않으면 이 상품의 새 재고가 생성됩니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Select Stock Code</source>
        <translation>재고 코드 선택</translation>
    </message>
    <message>
        <source>Stock Items Count</source>
        <translation>재고 품목 수</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Create New Stock</source>
        <translation>새 재고 만들기</translation>
    </message>
    <message>
        <source>Enter new stock code</source>
        <translation>새 재고 코드 입력</translation>
    </message>
    <message>
        <source>Auto Generate New Stock Code         </source>
        <translation>새 재고 코드 자동 생성         </translation>
    </message>
    <message>
        <source>Batch  </source>
        <translation>로트  </translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>있으면 입력</translation>
    </message>
    <message>
        <source>Has Expiry</source>
        <translation>유효 기한 있음</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>보관 위치</translation>
    </message>
    <message>
        <source>Sale Price  </source>
        <translation>판매가  </translation>
    </message>
    <message>
        <source>Discount  </source>
        <translation>할인  </translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>재주문 기준량</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>재주문 수량</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>품목 추가</translation>
    </message>
    <message>
        <source>Update Item</source>
        <translation>품목 업데이트</translation>
    </message>
    <message>
        <source>Update Stock</source>
        <translation>재고 업데이트</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 미포함</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 포함</translation>
    </message>
    <message>
        <source>%1 Per Unit</source>
        <translation>단위당 %1</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 세율</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>상품을 검색하고 Enter를 누르세요</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>코드 %1인 상품을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Please enter valid product code</source>
        <translation>올바른 상품 코드를 입력하세요</translation>
    </message>
    <message>
        <source>Please enter valid unit price of product item</source>
        <translation>올바른 품목 단가를 입력하세요</translation>
    </message>
    <message>
        <source>Please enter valid order quantity</source>
        <translation>올바른 발주 수량을 입력하세요</translation>
    </message>
    <message>
        <source>Please provide valid product code.</source>
        <translation>올바른 상품 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Please select stock or uncheck the box captioned &apos;Add to existing stock&apos;</source>
        <translation>재고를 선택하거나 &apos;기존 재고에 추가&apos; 상자의 선택을 해제하세요</translation>
    </message>
    <message>
        <source>Error occurred while adding purchase item.</source>
        <translation>구매 품목을 추가하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Item added to purchase order successfully.</source>
        <translation>품목이 발주서에 추가되었습니다.</translation>
    </message>
    <message>
        <source>Error occurred while updating purchase item.</source>
        <translation>구매 품목을 업데이트하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Purchase item updated successfully.</source>
        <translation>구매 품목이 업데이트되었습니다.</translation>
    </message>
    <message>
        <source>Update Purchase Order Item</source>
        <translation>발주 품목 업데이트</translation>
    </message>
    <message>
        <source>View Purchase Order Item</source>
        <translation>발주 품목 보기</translation>
    </message>
    <message>
        <source>Receive and Update Stock</source>
        <translation>입고 및 재고 업데이트</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>재고 입고</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to receive ordered items and add to system inventory.&lt;/p&gt; &lt;p&gt;Stock or inventory details provided on this dialog will be used for adding purchase order item to inventory. You can receive full or partial quantities of the purchased items. Additionally you can specify to add received items  to existing stocks or create new stocks.&lt;p&gt;&lt;p&gt;After updating the stock, please do not forget to change the purchase order status to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;, or &lt;b&gt;RECEIVED&lt;/b&gt;. If you have received all the ordered items, and have added them to stock, then change the status to &lt;b&gt;RECEIVED&lt;/b&gt;, otherwise to &lt;b&gt;PARTIALLY RECEIVED&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Here you can specify either to create a new stock with different price, code, expiry, batch number, or use the existing stock. If specified the existing stock, only the quantity will be updated and rest of the information will not be changed in the inventory. &lt;/p&gt;</source>
        <translation>&lt;p&gt;이 대화 상자에서는 발주한 품목을 입고하여 시스템 재고에 추가할 수 있습니다.&lt;/p&gt; &lt;p&gt;이 대화 상자에 입력한 재고 정보는 발주 품목을 재고에 추가하는 데 사용됩니다. 구매한 품목의 전체 수량 또는 일부 수량을 입고할 수 있습니다. 또한 입고된 품목을 기존 재고에 추가할지 새 재고를 만들지 지정할 수 있습니다.&lt;p&gt;&lt;p&gt;재고를 업데이트한 후에는 발주서 상태를 &lt;b&gt;부분 입고&lt;/b&gt; 또는 &lt;b&gt;입고 완료&lt;/b&gt;로 변경하는 것을 잊지 마세요. 발주한 품목을 모두 받아 재고에 추가했다면 상태를 &lt;b&gt;입고 완료&lt;/b&gt;로, 그렇지 않으면 &lt;b&gt;부분 입고&lt;/b&gt;로 변경하세요.&lt;/p&gt;&lt;p&gt;여기에서 가격, 코드, 유효 기한, 로트 번호가 다른 새 재고를 만들지, 기존 재고를 사용할지 지정할 수 있습니다. 기존 재고를 지정하면 수량만 업데이트되고 재고의 나머지 정보는 변경되지 않습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enter valid numeric value for received quantity</source>
        <translation>입고 수량에 올바른 숫자를 입력하세요</translation>
    </message>
    <message>
        <source>Enter valid alpha numeric stock code</source>
        <translation>올바른 영숫자 재고 코드를 입력하세요</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>오류: 올바른 유효 기한을 선택하세요.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>오류: 올바른 판매가를 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>재주문 기준량에 숫자를 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder quantity.</source>
        <translation>재주문 수량에 숫자를 입력하세요.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric value 0 to 99%1 99</source>
        <translation>할인이 올바르지 않습니다. 0에서 99%1 99 사이의 숫자를 입력하세요</translation>
    </message>
    <message>
        <source>Stock Update</source>
        <translation>재고 업데이트</translation>
    </message>
    <message>
        <source>Stock will be adjusted according to details provided. Do you want to proceed</source>
        <translation>입력한 정보에 따라 재고가 조정됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>Error: stock code %1 already exists. Please choose some other.</source>
        <translation>오류: 재고 코드 %1이(가) 이미 존재합니다. 다른 코드를 선택하세요.</translation>
    </message>
    <message>
        <source>Error: stock %1 no longer exists. Nothing was received.</source>
        <translation>오류: 재고 %1이(가) 더 이상 존재하지 않습니다. 입고된 것이 없습니다.</translation>
    </message>
    <message>
        <source>Error: this purchase order item no longer exists. Nothing was received.</source>
        <translation>오류: 이 발주 품목이 더 이상 존재하지 않습니다. 입고된 것이 없습니다.</translation>
    </message>
    <message>
        <source>Error occurred while updating the stock.</source>
        <translation>재고를 업데이트하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Stock updated successfully.</source>
        <translation>재고가 업데이트되었습니다.</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>로트</translation>
    </message>
    <message>
        <source>A delivery can not be negative. Please enter the quantity received.</source>
        <translation>입고량은 음수일 수 없습니다. 입고 수량을 입력하세요.</translation>
    </message>
    <message>
        <source>This brings the quantity received to %1, more than the %2 ordered. Do you want to receive it?</source>
        <translation>이렇게 하면 입고 수량이 %1이(가) 되어 발주 수량 %2보다 많아집니다. 입고하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1이(가) 너무 깁니다: 최대 %2자입니다.</translation>
    </message>
    <message>
        <source>New stock code</source>
        <translation>새 재고 코드</translation>
    </message>
    <message>
        <source>Error occurred while saving stock details.</source>
        <translation>재고 세부 정보를 저장하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>unit price</source>
        <translation>단가</translation>
    </message>
    <message>
        <source>order quantity</source>
        <translation>발주 수량</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>판매가</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>할인</translation>
    </message>
</context>
<context>
    <name>AddEditProductDialog</name>
    <message>
        <source>Edit Product</source>
        <translation>상품 편집</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>상품 정보</translation>
    </message>
    <message>
        <source>Product Search</source>
        <translation>상품 검색</translation>
    </message>
    <message>
        <source>Product Code *</source>
        <translation>상품 코드 *</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter alphanumeric product code&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;영숫자 상품 코드를 입력하세요&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Product code, barcode, UPC, ISBN etc.</source>
        <translation>상품 코드, 바코드, UPC, ISBN 등</translation>
    </message>
    <message>
        <source>Auto generate product code</source>
        <translation>상품 코드 자동 생성</translation>
    </message>
    <message>
        <source>If this checkbox is checked system will generate ID for the product. This ID will be used as product code or barcode.</source>
        <translation>이 확인란을 선택하면 시스템이 상품 ID를 생성합니다. 이 ID는 상품 코드 또는 바코드로 사용됩니다.</translation>
    </message>
    <message>
        <source>Name *</source>
        <translation>이름 *</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>상품명 입력</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Add description if required</source>
        <translation>필요하면 설명 추가</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>서비스 품목</translation>
    </message>
    <message>
        <source>Check this box if this item does not have quantity. Example is mobile top up</source>
        <translation>이 품목에 수량이 없으면 선택하세요. 예: 휴대폰 충전</translation>
    </message>
    <message>
        <source>Does not have quantity</source>
        <translation>수량 없음</translation>
    </message>
    <message>
        <source>Category *</source>
        <translation>분류 *</translation>
    </message>
    <message>
        <source>Manage Categories...</source>
        <translation>분류 관리...</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>세율</translation>
    </message>
    <message>
        <source>Custom Tax Rate  </source>
        <translation>사용자 지정 세율  </translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>옵션 더 보기</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>단위 이름</translation>
    </message>
    <message>
        <source>E.g. Kg or Kilogram</source>
        <translation>예: Kg 또는 킬로그램</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>하위 단위 이름</translation>
    </message>
    <message>
        <source>E.g. g or gram</source>
        <translation>예: g 또는 그램</translation>
    </message>
    <message>
        <source>Sub Items Per Unit *</source>
        <translation>단위당 하위 품목 수 *</translation>
    </message>
    <message>
        <source>E.g. Enter 1000 if the unit name is Kg</source>
        <translation>예: 단위 이름이 Kg이면 1000 입력</translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>이것은 무엇입니까?</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>단위 인쇄</translation>
    </message>
    <message>
        <source>Print unit name on receipts and purchase orders</source>
        <translation>영수증과 발주서에 단위 이름 인쇄</translation>
    </message>
    <message>
        <source>Select Image...</source>
        <translation>이미지 선택...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Add Stock...</source>
        <translation>재고 추가...</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>상품 추가</translation>
    </message>
    <message>
        <source>Update Product</source>
        <translation>상품 업데이트</translation>
    </message>
    <message>
        <source>Add New</source>
        <translation>새로 추가</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 세율</translation>
    </message>
    <message>
        <source>Custom %1 Rate  </source>
        <translation>사용자 지정 %1 세율  </translation>
    </message>
    <message>
        <source>Tax Rate Disabled</source>
        <translation>세율 사용 안 함</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>상품을 검색하고 Enter를 눌러 선택</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>이미지 폴더에서 이미지를 찾을 수 없음: </translation>
    </message>
    <message>
        <source>Image not found: </source>
        <translation>이미지를 찾을 수 없음: </translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>상품 이미지 폴더</translation>
    </message>
    <message>
        <source>&lt;p&gt;Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;/p&gt;</source>
        <translation>&lt;p&gt;이미지 폴더 경로가 설정되지 않았습니다. 설정 대화 상자를 열어 이미지 폴더 경로를 설정하고 모든 상품 이미지를 해당 폴더에 넣으세요.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Product code %1 is invalid.
Allowed alphanumeric and special characters up to 50 characters. </source>
        <translation>상품 코드 %1이(가) 올바르지 않습니다.
영숫자 및 특수 문자로 최대 50자까지 허용됩니다. </translation>
    </message>
    <message>
        <source>Product code %1 is already assigned to another product. Please enter some other code.</source>
        <translation>상품 코드 %1은(는) 이미 다른 상품에 지정되어 있습니다. 다른 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name</source>
        <translation>오류: 올바른 상품명을 입력하세요</translation>
    </message>
    <message>
        <source>Error: Please enter valid product name.</source>
        <translation>오류: 올바른 상품명을 입력하세요.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be 1.</source>
        <translation>오류: 단위당 품목 수는 &apos;0&apos;일 수 없습니다. 최소값은 1입니다.</translation>
    </message>
    <message>
        <source>Error: Items Per Unit value can not be &apos;0&apos;. Minimum value could be &apos;1&apos;.</source>
        <translation>오류: 단위당 품목 수는 &apos;0&apos;일 수 없습니다. 최소값은 &apos;1&apos;입니다.</translation>
    </message>
    <message>
        <source>Error: Tax rate is invalid. Please enter numeric value (0 to 99%1999).</source>
        <translation>오류: 세율이 올바르지 않습니다. 숫자(0에서 99%1999)를 입력하세요.</translation>
    </message>
    <message>
        <source>Error: Please select a product category</source>
        <translation>오류: 상품 분류를 선택하세요</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>System Error: Can not add product with code %1</source>
        <translation>시스템 오류: 코드 %1인 상품을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>Can not add product with code %1. This code already exists for another product.</source>
        <translation>코드 %1인 상품을 추가할 수 없습니다. 이 코드는 다른 상품에 이미 사용 중입니다.</translation>
    </message>
    <message>
        <source>New product with code %1 added successfully.</source>
        <translation>코드 %1인 새 상품이 추가되었습니다.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Product has been added to the database with 0 level stock. Now you can update stock or inventory for this product. After pressing &lt;b&gt;&apos;Add Stock&apos;&lt;/b&gt; button, &lt;b&gt;Add/Edit&lt;/b&gt; inventory dialog will be displayed populated with this product data. You can add single or multiple stocks against one product.&lt;/p&gt;&lt;p&gt;Please fill in the inventory or stock information on the dialog that will be displayed now. After entering stock, you can return to this dialog again for adding more products. &lt;b&gt;Please note that you can add multiple stocks against one product with different stock codes or barcodes.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;상품이 재고 0으로 데이터베이스에 추가되었습니다. 이제 이 상품의 재고를 업데이트할 수 있습니다. &lt;b&gt;&apos;재고 추가&apos;&lt;/b&gt; 버튼을 누르면 이 상품 데이터가 채워진 &lt;b&gt;추가/편집&lt;/b&gt; 재고 대화 상자가 표시됩니다. 하나의 상품에 하나 또는 여러 개의 재고를 추가할 수 있습니다.&lt;/p&gt;&lt;p&gt;이제 표시될 대화 상자에 재고 정보를 입력하세요. 재고를 입력한 후 이 대화 상자로 돌아와 상품을 더 추가할 수 있습니다. &lt;b&gt;하나의 상품에 서로 다른 재고 코드 또는 바코드로 여러 재고를 추가할 수 있습니다.&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;b&gt;팁: Enter 키 단축키&lt;/b&gt; 편집 가능한 필드에서 Enter 키를 누르면 추가 또는 업데이트 버튼을 누른 것과 같습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>New product with code %1 added, but its stock could not be created. Please add its stock with &quot;Add Stock...&quot;.</source>
        <translation>코드 %1인 새 상품이 추가되었지만 재고를 만들 수 없었습니다. &quot;재고 추가...&quot;로 재고를 추가하세요.</translation>
    </message>
    <message>
        <source>Error: The product with code %1 no longer exists. Nothing was saved.</source>
        <translation>오류: 코드 %1인 상품이 더 이상 존재하지 않습니다. 저장된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>System Error: Can not update the product data.</source>
        <translation>시스템 오류: 상품 데이터를 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Existing product with code %1 updated successfully</source>
        <translation>코드 %1인 기존 상품이 업데이트되었습니다</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>상품 이미지</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please set the path of &lt;b&gt;Product Images Folder&lt;/b&gt; from settings dialog. Place all of your product images in this folder, and select from this folder. You can copy this folder to other computers or devices running Tillvane, and set the path of  &lt;b&gt;Product Images Folder&lt;/b&gt; accordingly on other computers from settings dialog.&lt;/p&gt;</source>
        <translation>&lt;p&gt;설정 대화 상자에서 &lt;b&gt;상품 이미지 폴더&lt;/b&gt; 경로를 설정하세요. 모든 상품 이미지를 이 폴더에 넣고 이 폴더에서 선택하세요. 이 폴더를 Tillvane을 실행하는 다른 컴퓨터나 기기에 복사하고, 해당 컴퓨터의 설정 대화 상자에서 &lt;b&gt;상품 이미지 폴더&lt;/b&gt; 경로를 맞게 설정할 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>상품 이미지 선택</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>이미지 파일 (*.png *.jpg *.bmp)</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>단위 이름 인쇄</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the unit name will be printed with the item quantity on sales receipts and purchase orders.&lt;/p&gt; &lt;p&gt;This is useful for units such as kilogram &lt;b&gt;(Kg), gram(g),liter (L),milliliter(ml), inches(in), meter(m)&lt;/b&gt;. In general, if you are selling  measured quantities then check this box, otherwise leave it unchecked.&lt;/p&gt; </source>
        <translation>&lt;p&gt;이제 단위 이름이 품목 수량과 함께 판매 영수증과 발주서에 인쇄됩니다.&lt;/p&gt; &lt;p&gt;이 기능은 킬로그램&lt;b&gt;(Kg), 그램(g), 리터(L), 밀리리터(ml), 인치(in), 미터(m)&lt;/b&gt; 같은 단위에 유용합니다. 일반적으로 계량 판매하는 경우 이 상자를 선택하고, 그렇지 않으면 선택하지 마세요.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Items Per Unit Help</source>
        <translation>단위당 품목 수 도움말</translation>
    </message>
    <message>
        <source>This information is for pricing calculation of the sub quantity. In most cases this value would be 1. Products such as mobile phones have no sub items, and would be sold as whole item. If the product contains sub items, and you want to sell as sub quantity, enter that amount in this box. For example, if the product is a pack of six bottles, and you want to sell one bottle each, then enter 6 here in this box.  Another example would be a product of 1Kg of sugar, and you want to sell in grams. Then you would enter 1000 in this box.  If customer wants to purchase 1.5Kg of sugar, on the point of sale screen you would enter 1 in the Quantity box and 500 in the  Sub quantity box. </source>
        <translation>이 정보는 하위 수량의 가격 계산에 사용됩니다. 대부분의 경우 이 값은 1입니다. 휴대폰 같은 상품은 하위 품목이 없어 통째로 판매됩니다. 상품에 하위 품목이 있고 하위 수량으로 판매하려면 이 상자에 해당 수를 입력하세요. 예를 들어 상품이 6병들이 팩이고 한 병씩 판매하려면 여기에 6을 입력합니다. 또 다른 예로 설탕 1Kg 상품을 그램 단위로 판매하려면 이 상자에 1000을 입력합니다. 고객이 설탕 1.5Kg을 구매하려는 경우 판매 화면의 수량 상자에 1, 하위 수량 상자에 500을 입력합니다. </translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Please enter a product code of 1 to 50 characters, or let one be generated.</source>
        <translation>1~50자의 상품 코드를 입력하거나 자동으로 생성되도록 하세요.</translation>
    </message>
    <message>
        <source>System Error: Can not add product %1</source>
        <translation>시스템 오류: 상품 %1을(를) 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>Can not add product %1. Its generated code already exists for another product.</source>
        <translation>상품 %1을(를) 추가할 수 없습니다. 생성된 코드가 이미 다른 상품에 사용되고 있습니다.</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>상품 코드</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>이미지 파일</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1이(가) 너무 깁니다: 최대 %2자입니다.</translation>
    </message>
</context>
<context>
    <name>AddEditPurchaseOrder</name>
    <message>
        <source>Add/Edit Purchase Order</source>
        <translation>발주서 추가/편집</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>발주서</translation>
    </message>
    <message>
        <source>PO Number</source>
        <translation>발주 번호</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>공급업체명</translation>
    </message>
    <message>
        <source>Vendors...</source>
        <translation>공급업체...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Select according to the status of purchase order. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;발주서 상태에 따라 선택하세요. &lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Vendor Email</source>
        <translation>공급업체 이메일</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>발송일</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>납품일</translation>
    </message>
    <message>
        <source>Check Stock Levels</source>
        <translation>재고 수준 확인</translation>
    </message>
    <message>
        <source>Search Inventory</source>
        <translation>재고 검색</translation>
    </message>
    <message>
        <source>Email Purchase Order</source>
        <translation>발주서 이메일 전송</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>배송</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>배송 방법</translation>
    </message>
    <message>
        <source>Notes and Timestamp</source>
        <translation>메모 및 타임스탬프</translation>
    </message>
    <message>
        <source>Enter notes here. These will be printed on the purchase order as well.</source>
        <translation>여기에 메모를 입력하세요. 메모는 발주서에도 인쇄됩니다.</translation>
    </message>
    <message>
        <source>Purchase Order Timestamp</source>
        <translation>발주서 타임스탬프</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>타임스탬프 업데이트</translation>
    </message>
    <message>
        <source>Shipping Details</source>
        <translation>배송 정보</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Ship to company shipping address</source>
        <translation>회사 배송 주소로 배송</translation>
    </message>
    <message>
        <source>Vendor Details</source>
        <translation>공급업체 정보</translation>
    </message>
    <message>
        <source>Selected Purchase Order Items</source>
        <translation>선택한 발주 품목</translation>
    </message>
    <message>
        <source>Add Item...</source>
        <translation>품목 추가...</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>품목 삭제</translation>
    </message>
    <message>
        <source>Edit Item...</source>
        <translation>품목 편집...</translation>
    </message>
    <message>
        <source>Receive Stock...</source>
        <translation>재고 입고...</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>소계</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>Sales Tax</source>
        <translation>판매세</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>결제 금액</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>결제 상태</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>인쇄 미리 보기</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>상품 코드</translation>
    </message>
    <message>
        <source>Ordered Quantity</source>
        <translation>발주 수량</translation>
    </message>
    <message>
        <source>Total Received</source>
        <translation>총 입고량</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>행 합계</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>판매가</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>로트 번호</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>유효 기한</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>보관 위치</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>단위 이름</translation>
    </message>
    <message>
        <source>Stock ID / Barcode</source>
        <translation>재고 ID / 바코드</translation>
    </message>
    <message>
        <source>Unit Price with %1</source>
        <translation>%1 포함 단가</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>단가</translation>
    </message>
    <message>
        <source>Paid amount is not valid. Example 50%1</source>
        <translation>결제 금액이 올바르지 않습니다. 예: 50%1</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1이(가) 너무 깁니다: 최대 %2자입니다.</translation>
    </message>
    <message>
        <source>Error occurred while saving purchase order.</source>
        <translation>발주서를 저장하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Purchase order saved successfully.</source>
        <translation>발주서가 저장되었습니다.</translation>
    </message>
    <message>
        <source>Close?</source>
        <translation>마감하시겠습니까?</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>변경 사항을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>발주서 경비</translation>
    </message>
    <message>
        <source>&lt;p&gt;This purchase order total will be added to expenses. In the next step expense dialog will be shown with relevant values. Please review the expense and add to expenses.&lt;/p&gt; &lt;p&gt;This is necessary to track expenses related to purchase orders. In expense and financial reports, these expenses will be shown. If the relevant expense category does not exist, please create a new one. &lt;/p&gt;</source>
        <translation>&lt;p&gt;이 발주서의 합계가 경비에 추가됩니다. 다음 단계에서 관련 값이 입력된 경비 대화 상자가 표시됩니다. 경비를 검토하고 경비에 추가하세요.&lt;/p&gt; &lt;p&gt;이는 발주서 관련 경비를 추적하는 데 필요합니다. 이 경비는 경비 보고서와 재무 보고서에 표시됩니다. 해당 경비 분류가 없으면 새로 만드세요. &lt;/p&gt;</translation>
    </message>
    <message>
        <source>Purchase Order Number: </source>
        <translation>발주 번호: </translation>
    </message>
    <message>
        <source>PURCHASE ORDERS</source>
        <translation>발주서</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>재고 입고</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when ordered items have been delivered partially. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; 이 상태는 발주한 품목이 일부 납품되었음을 나타냅니다. 다음 표에서 발주 품목을 선택한 다음 &apos;재고 입고&apos;를 클릭하세요. 새 대화 상자가 열립니다. 재고 정보를 모두 입력하고 재고를 업데이트하세요.&lt;/p&gt; &lt;p&gt;&apos;재고 입고&apos;에서는 기존 재고에 추가하거나 새 재고를 만드는 옵션을 제공합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt; This state represents when all the items have been delivered. Please select purchase order item from following table, and then click on Receive Stock. A new dialog will be opened. Complete all stock details and update the stock.&lt;/p&gt; &lt;p&gt;Receive Stock will provide you options of adding to existing stock or create a new stock.&lt;/p&gt;</source>
        <translation>&lt;p&gt; 이 상태는 모든 품목이 납품되었음을 나타냅니다. 다음 표에서 발주 품목을 선택한 다음 &apos;재고 입고&apos;를 클릭하세요. 새 대화 상자가 열립니다. 재고 정보를 모두 입력하고 재고를 업데이트하세요.&lt;/p&gt; &lt;p&gt;&apos;재고 입고&apos;에서는 기존 재고에 추가하거나 새 재고를 만드는 옵션을 제공합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>발주 상태</translation>
    </message>
    <message>
        <source>Closed purchase order can not be changed again, but you will be able to view. Do you really want to close this purchase order? </source>
        <translation>마감된 발주서는 다시 변경할 수 없지만 볼 수는 있습니다. 이 발주서를 마감하시겠습니까? </translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Timestamp updated successfully</source>
        <translation>타임스탬프가 업데이트되었습니다</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>오류가 발생했습니다. 타임스탬프를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <source>&lt;p&gt;Purchase Order has following states.&lt;/p&gt;&lt;p&gt;&lt;b&gt;DRAFT:&lt;/b&gt; Initially when you create a purchase order. Add items to the order list and set other parameters. You can add any special notes.&lt;/p&gt;&lt;p&gt;&lt;b&gt;SENT:&lt;/b&gt; Change to this state when the purchase order has been sent to the vendor. Please add the total purchase cost to Expenses, so that you can track expenses related to purchase.&lt;/p&gt;&lt;p&gt;&lt;b&gt;PARTIALLY RECEIVED:&lt;/b&gt; Change to this state when the ordered items arrive in partial amounts. Please do not forget to receive stock by clicking on Receive Stock button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;RECEIVED:&lt;/b&gt; Change to this state when all the items have been received from the vendor.&lt;/p&gt;&lt;p&gt;&lt;b&gt;CLOSED:&lt;/b&gt; Change to this state when you want to close the purchase order. Once closed, purchase order can not be edited again, and it will become ready only.&lt;/p&gt;</source>
        <translation>&lt;p&gt;발주서에는 다음 상태가 있습니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;임시 저장:&lt;/b&gt; 발주서를 처음 만들었을 때의 상태입니다. 발주 목록에 품목을 추가하고 기타 항목을 설정합니다. 특별 메모를 추가할 수 있습니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;발송됨:&lt;/b&gt; 발주서를 공급업체에 보낸 후 이 상태로 변경합니다. 구매 관련 경비를 추적할 수 있도록 총 구매 비용을 경비에 추가하세요.&lt;/p&gt;&lt;p&gt;&lt;b&gt;부분 입고:&lt;/b&gt; 발주한 품목이 나누어 도착하면 이 상태로 변경합니다. &apos;재고 입고&apos; 버튼을 클릭하여 재고를 입고하는 것을 잊지 마세요.&lt;/p&gt;&lt;p&gt;&lt;b&gt;입고 완료:&lt;/b&gt; 공급업체로부터 모든 품목을 받으면 이 상태로 변경합니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;마감:&lt;/b&gt; 발주서를 마감하려면 이 상태로 변경합니다. 마감된 발주서는 다시 편집할 수 없으며 읽기 전용이 됩니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>View...</source>
        <translation>보기...</translation>
    </message>
    <message>
        <source>View Purchase Order</source>
        <translation>발주서 보기</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>Please select vendor for this purchase order</source>
        <translation>이 발주서의 공급업체를 선택하세요</translation>
    </message>
    <message>
        <source>Error occurred while deleting purchase item.</source>
        <translation>구매 품목을 삭제하는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>No item selected. Please select a row or item from the table.</source>
        <translation>선택한 품목이 없습니다. 표에서 행 또는 품목을 선택하세요.</translation>
    </message>
    <message>
        <source>Error: the item prices could not be changed to the new tax mode. Nothing was changed.</source>
        <translation>오류: 품목 가격을 새 세금 방식으로 변경할 수 없습니다. 변경된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>PURCHASE ORDER</source>
        <translation>발주서</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>공급업체</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>배송지</translation>
    </message>
    <message>
        <source>P.Order Nr.</source>
        <translation>발주 번호</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>DRAFT</source>
        <translation>임시 저장</translation>
    </message>
    <message>
        <source>SENT</source>
        <translation>발송됨</translation>
    </message>
    <message>
        <source>PARTIALLY RECEIVED</source>
        <translation>부분 입고</translation>
    </message>
    <message>
        <source>RECEIVED</source>
        <translation>입고 완료</translation>
    </message>
    <message>
        <source>CLOSED</source>
        <translation>마감</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>미결제</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>부분 결제</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>결제 완료</translation>
    </message>
    <message>
        <source>DISABLE %1 FOR PO ITEMS</source>
        <translation>발주 품목에 %1 사용 안 함</translation>
    </message>
    <message>
        <source>ENABLE %1 FOR PO ITEMS</source>
        <translation>발주 품목에 %1 사용</translation>
    </message>
    <message>
        <source>Shipping name</source>
        <translation>수령인 이름</translation>
    </message>
    <message>
        <source>Shipping address</source>
        <translation>배송 주소</translation>
    </message>
    <message>
        <source>Shipping contact</source>
        <translation>배송 연락처</translation>
    </message>
    <message>
        <source>Ship via</source>
        <translation>배송 방법</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>재고 부족 값은 5와 같은 정수여야 합니다.</translation>
    </message>
    <message>
        <source>The purchase order is sent, but its total was not booked as an expense: your role may not use Expenses. Please ask a user with Expenses to add it.</source>
        <translation>구매 주문이 발송되었지만 합계가 비용으로 기록되지 않았습니다: 귀하의 역할은 비용을 사용할 수 없습니다. 비용 권한이 있는 사용자에게 추가를 요청하십시오.</translation>
    </message>
</context>
<context>
    <name>AppContext</name>
    <message>
        <source>Data Export</source>
        <translation>데이터 내보내기</translation>
    </message>
    <message>
        <source>Data will be exported to a text file with CSV extension. Data will be delimited either by comma or tab, depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. </source>
        <translation>데이터는 CSV 확장자의 텍스트 파일로 내보내집니다. 설정 대화 상자에서 선택한 대로 쉼표 또는 탭으로 구분됩니다. 내보낸 후에는 이 파일을 Excel 또는 원하는 다른 프로그램에서 열어 보기, 인쇄 또는 기타 작업을 할 수 있습니다. </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>데이터를 파일 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no file was written. Please try again.</source>
        <translation>데이터베이스 서버에서 모든 행을 읽지 못해 파일을 쓰지 않았습니다. 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>Backupdialog</name>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>선택...</translation>
    </message>
    <message>
        <source>Please select destination folder for backup</source>
        <translation>백업 대상 폴더를 선택하세요</translation>
    </message>
    <message>
        <source>Select Folder...</source>
        <translation>폴더 선택...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Select EXE</source>
        <translation>EXE 선택</translation>
    </message>
    <message>
        <source>Exe Files (*.exe)</source>
        <translation>EXE 파일 (*.exe)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>재고</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>매출</translation>
    </message>
    <message>
        <source>Dump tool: mariadb-dump, which comes with the MariaDB client (mysqldump works too). The one found on the PATH is offered; type or select another path.</source>
        <translation>덤프 도구: MariaDB 클라이언트에 포함된 mariadb-dump(mysqldump도 사용 가능). PATH에서 찾은 도구가 제시됩니다. 다른 경로를 입력하거나 선택하세요.</translation>
    </message>
    <message>
        <source>Path of mariadb-dump, e.g. /usr/bin/mariadb-dump</source>
        <translation>mariadb-dump 경로, 예: /usr/bin/mariadb-dump</translation>
    </message>
    <message>
        <source>The dump tool &quot;%1&quot; is not a program that can be started. Please type or select the path of mariadb-dump (or mysqldump).</source>
        <translation>덤프 도구 &quot;%1&quot;은(는) 실행할 수 있는 프로그램이 아닙니다. mariadb-dump(또는 mysqldump)의 경로를 입력하거나 선택하세요.</translation>
    </message>
    <message>
        <source>The backup folder &quot;%1&quot; is not an existing folder. Please type its full path or select it.</source>
        <translation>백업 폴더 &quot;%1&quot;은(는) 존재하는 폴더가 아닙니다. 전체 경로를 입력하거나 선택하십시오.</translation>
    </message>
    <message>
        <source>The dump tool could not be started: %1</source>
        <translation>덤프 도구를 시작할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>The dump tool stopped unexpectedly.</source>
        <translation>덤프 도구가 예기치 않게 중지되었습니다.</translation>
    </message>
    <message>
        <source>The dump tool ended with exit code %1.</source>
        <translation>덤프 도구가 종료 코드 %1(으)로 끝났습니다.</translation>
    </message>
    <message>
        <source>The dump tool wrote no backup file.</source>
        <translation>덤프 도구가 백업 파일을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <source>No valid database is selected.</source>
        <translation>유효한 데이터베이스가 선택되지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 database &quot;%2&quot;: %3</source>
        <translation>%1 데이터베이스 &quot;%2&quot;: %3</translation>
    </message>
    <message>
        <source>Backup operation completed successfully. All the data has been saved in SQL file. Please use MySQL Workbench tool for restoring the backup. This tool is freely available from </source>
        <translation>백업이 완료되었습니다. 모든 데이터가 SQL 파일에 저장되었습니다. 백업을 복원하려면 MySQL Workbench 도구를 사용하십시오. 이 도구는 다음에서 무료로 받을 수 있습니다: </translation>
    </message>
    <message>
        <source>Backup FAILED. These databases were not saved:</source>
        <translation>백업 실패. 다음 데이터베이스가 저장되지 않았습니다:</translation>
    </message>
    <message>
        <source>The backup file &quot;%1&quot; could not be made new (one of that name exists already, or the folder can not be written). Please try again.</source>
        <translation>백업 파일 &quot;%1&quot;을(를) 새로 만들 수 없습니다(같은 이름의 파일이 있거나 폴더에 쓸 수 없습니다). 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The dump tool&apos;s folder of login plugins could not be made. Please try again.</source>
        <translation>덤프 도구의 로그인 플러그인 폴더를 만들 수 없습니다. 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>BarcodeSettings</name>
    <message>
        <source>Barcode Generator</source>
        <translation>바코드 생성기</translation>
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
        <translation>바코드 설정</translation>
    </message>
    <message>
        <source>Barcode Type</source>
        <translation>바코드 유형</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>바코드 너비</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>바코드 높이</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>바코드 간격</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Printing Mode</source>
        <translation>인쇄 모드</translation>
    </message>
    <message>
        <source>Design Mode</source>
        <translation>디자인 모드</translation>
    </message>
    <message>
        <source>Print Quantity</source>
        <translation>인쇄 수량</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>코드당 수량</translation>
    </message>
    <message>
        <source>Print Layout</source>
        <translation>인쇄 레이아웃</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>페이지당 행 수</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>페이지당 열 수</translation>
    </message>
    <message>
        <source>Barcode Value</source>
        <translation>바코드 값</translation>
    </message>
    <message>
        <source>Enter product code or barcode value</source>
        <translation>상품 코드 또는 바코드 값 입력</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>상품명</translation>
    </message>
    <message>
        <source>Enter product name</source>
        <translation>상품명 입력</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>가격</translation>
    </message>
    <message>
        <source>Enter product price</source>
        <translation>상품 가격 입력</translation>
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
        <translation>이름 인쇄</translation>
    </message>
    <message>
        <source>Print price</source>
        <translation>가격 인쇄</translation>
    </message>
    <message>
        <source>Barcode per line</source>
        <translation>줄당 바코드</translation>
    </message>
    <message>
        <source>Product name per line</source>
        <translation>줄당 상품명</translation>
    </message>
    <message>
        <source>Price per line</source>
        <translation>줄당 가격</translation>
    </message>
    <message>
        <source>Copy Image</source>
        <translation>이미지 복사</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>생성</translation>
    </message>
    <message>
        <source>&lt;p&gt;Barcode image has been copied to clipboard. You can paste it into a Word, or Excel document or any other program of your choice, such as Paint. This image can be scaled, cropped or modified, and you can create your custom barcode sheet for printing.&lt;/p&gt; &lt;p&gt;If you switch to Printing mode, then you can print to PDF with the same configuration which you have used to design this barcode image.&lt;/p&gt;</source>
        <translation>&lt;p&gt;바코드 이미지가 클립보드에 복사되었습니다. Word나 Excel 문서 또는 그림판 같은 원하는 프로그램에 붙여 넣을 수 있습니다. 이 이미지는 크기 조정, 자르기, 수정이 가능하며 인쇄용 사용자 지정 바코드 시트를 만들 수 있습니다.&lt;/p&gt; &lt;p&gt;인쇄 모드로 전환하면 이 바코드 이미지를 디자인할 때 사용한 것과 같은 설정으로 PDF로 인쇄할 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>BarCode Generator</source>
        <translation>바코드 생성기</translation>
    </message>
    <message>
        <source>Barcode image has been copied, and you can paste to other documents or work sheets.</source>
        <translation>바코드 이미지가 복사되었습니다. 다른 문서나 워크시트에 붙여 넣을 수 있습니다.</translation>
    </message>
    <message>
        <source>Barcode generator will generate the barcode labels for the values entered in the available box on this screen. A PDF file will be generated containing all the barcode labels. Please save this file for printing. Adobe PDF reader is required for this purpose. Please install PDF reader. It can take few seconds to load the file after barcode generation. You can save this file to a different location, or simply print. After printing the barcodes, you can use these for the inventory or stock items. Barcode scanner will read these barcodes  and feed directly to Point of Sale module. You can use a scissors or a cutter for cutting the sheet into individual barcode labels, which you can paste to your inventory or stock items.</source>
        <translation>바코드 생성기는 이 화면의 입력 상자에 입력한 값에 대한 바코드 라벨을 생성합니다. 모든 바코드 라벨이 포함된 PDF 파일이 생성됩니다. 인쇄를 위해 이 파일을 저장하세요. 이를 위해 Adobe PDF Reader가 필요하므로 PDF 리더를 설치하세요. 바코드 생성 후 파일을 불러오는 데 몇 초 정도 걸릴 수 있습니다. 이 파일을 다른 위치에 저장하거나 바로 인쇄할 수 있습니다. 바코드를 인쇄한 후 재고 품목에 사용할 수 있습니다. 바코드 스캐너가 이 바코드를 읽어 POS 모듈에 바로 입력합니다. 가위나 커터로 시트를 개별 바코드 라벨로 잘라 재고 품목에 붙일 수 있습니다.</translation>
    </message>
    <message>
        <source>Barcode Label Generator</source>
        <translation>바코드 라벨 생성기</translation>
    </message>
    <message>
        <source>Please enter one or more code values in the box.</source>
        <translation>상자에 코드 값을 하나 이상 입력하세요.</translation>
    </message>
    <message>
        <source>The label sheet could not be written to %1.</source>
        <translation>라벨 시트를 %1에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>The stock rows could not be read: %1</source>
        <translation>재고 행을 읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>CAddNewItemsBatch</name>
    <message>
        <source>Edit Inventory</source>
        <translation>재고 편집</translation>
    </message>
    <message>
        <source>Product Details</source>
        <translation>상품 정보</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>상품 코드</translation>
    </message>
    <message>
        <source>Enter product code here</source>
        <translation>여기에 상품 코드 입력</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Type Product Code here, matching product will be selected&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;여기에 상품 코드를 입력하면 일치하는 상품이 선택됩니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>상품</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>세율</translation>
    </message>
    <message>
        <source>Sub Items </source>
        <translation>하위 품목 </translation>
    </message>
    <message>
        <source>Stock Code/Barcode</source>
        <translation>재고 코드/바코드</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Enter Barcode for this stock of items. One product can have many stocks with different barcodes or codes&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;이 재고의 바코드를 입력하세요. 하나의 상품에 서로 다른 바코드 또는 코드로 여러 재고가 있을 수 있습니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Auto Generate Stock Code</source>
        <translation>재고 코드 자동 생성</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>상품</translation>
    </message>
    <message>
        <source>POS Button Setting</source>
        <translation>POS 버튼 설정</translation>
    </message>
    <message>
        <source>Show as POS button                   </source>
        <translation>POS 버튼으로 표시                   </translation>
    </message>
    <message>
        <source>Stock Details</source>
        <translation>재고 정보</translation>
    </message>
    <message>
        <source>SERVICE ITEM AND HAVE NO QUANTITY</source>
        <translation>수량 없는 서비스 품목</translation>
    </message>
    <message>
        <source>Select or Add Stock</source>
        <translation>재고 선택 또는 추가</translation>
    </message>
    <message>
        <source>Select existing stock from the drop down list, or add new</source>
        <translation>드롭다운 목록에서 기존 재고를 선택하거나 새로 추가하세요</translation>
    </message>
    <message>
        <source>Purchase Unit Cost *</source>
        <translation>매입 단가 *</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>세금 미포함</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>세금 포함</translation>
    </message>
    <message>
        <source>Sale Price *</source>
        <translation>판매가 *</translation>
    </message>
    <message>
        <source>Discount (%)</source>
        <translation>할인 (%)</translation>
    </message>
    <message>
        <source>Quantity *</source>
        <translation>수량 *</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>하위 수량</translation>
    </message>
    <message>
        <source>Has Expiry Date</source>
        <translation>유효 기한 있음</translation>
    </message>
    <message>
        <source>yyyy/MM/dd</source>
        <translation>yyyy/MM/dd</translation>
    </message>
    <message>
        <source>No Expiry</source>
        <translation>유효 기한 없음</translation>
    </message>
    <message>
        <source>Vendor*</source>
        <translation>공급업체*</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show More Options</source>
        <translation>옵션 더 보기</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>재주문 기준량</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;If the quantity falls below this level, a new purchase order will be generated automatically&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;수량이 이 수준 아래로 떨어지면 새 발주서가 자동으로 생성됩니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>재주문 수량</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>로트 번호</translation>
    </message>
    <message>
        <source>Enter if available</source>
        <translation>있으면 입력</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>보관 위치</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Add New Stock</source>
        <translation>새 재고 추가</translation>
    </message>
    <message>
        <source>Search product and press Enter</source>
        <translation>상품을 검색하고 Enter를 누르세요</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 미포함</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 포함</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 세율</translation>
    </message>
    <message>
        <source>&lt;p&gt;This dialog allows to enter new stock or update existing stocks of products.&lt;/p&gt; &lt;p&gt;Please select a product first by typing the product code, or name, or use the search function. Each product can have multiple stocks. Please select the stock from available stocks list to update, or select &lt;b&gt;&apos;Add New&apos;&lt;/b&gt; for adding new stock. Each stock must be assigned a unique code or barcode. Initially the first stock is assigned the same code as of product, but that can be changed at any time. There could be multiple stocks of one product.&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on editable fields is same as pressing Add or Update button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;이 대화 상자에서는 새 재고를 입력하거나 상품의 기존 재고를 업데이트할 수 있습니다.&lt;/p&gt; &lt;p&gt;먼저 상품 코드나 이름을 입력하거나 검색 기능을 사용하여 상품을 선택하세요. 각 상품에는 여러 재고가 있을 수 있습니다. 사용 가능한 재고 목록에서 업데이트할 재고를 선택하거나 &lt;b&gt;&apos;새로 추가&apos;&lt;/b&gt;를 선택하여 새 재고를 추가하세요. 각 재고에는 고유한 코드 또는 바코드를 지정해야 합니다. 처음에는 첫 번째 재고에 상품과 같은 코드가 지정되지만 언제든지 변경할 수 있습니다. 하나의 상품에 여러 재고가 있을 수 있습니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;팁: Enter 키 단축키&lt;/b&gt; 편집 가능한 필드에서 Enter 키를 누르면 추가 또는 업데이트 버튼을 누른 것과 같습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update Inventory item</source>
        <translation>재고 품목 업데이트</translation>
    </message>
    <message>
        <source>Error: System could not find product with code ( %1 )</source>
        <translation>오류: 코드 ( %1 )인 상품을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>Code %1 is invalid. Please enter valid code of 1 to 50 characters length.</source>
        <translation>코드 %1이(가) 올바르지 않습니다. 1~50자의 올바른 코드를 입력하세요.</translation>
    </message>
    <message>
        <source>Error: Code %1 already exists for another stock. Please choose some other code.</source>
        <translation>오류: 코드 %1은(는) 이미 다른 재고에 사용 중입니다. 다른 코드를 선택하세요.</translation>
    </message>
    <message>
        <source>Error: Please select valid expiry date.</source>
        <translation>오류: 올바른 유효 기한을 선택하세요.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for purchase price.</source>
        <translation>오류: 올바른 매입가를 입력하세요.</translation>
    </message>
    <message>
        <source>Error: Please enter valid value for sale price.</source>
        <translation>오류: 올바른 판매가를 입력하세요.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for quantity.</source>
        <translation>오류: 수량에 숫자를 입력하세요.</translation>
    </message>
    <message>
        <source>Error: Quantity can not be negative.</source>
        <translation>오류: 수량은 음수일 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter numeric value for sub items.</source>
        <translation>하위 품목에 숫자를 입력하세요.</translation>
    </message>
    <message>
        <source>Error: Sub quantity can not be negative.</source>
        <translation>오류: 하위 수량은 음수일 수 없습니다.</translation>
    </message>
    <message>
        <source>Please enter numeric value for reorder level.</source>
        <translation>재주문 기준량에 숫자를 입력하세요.</translation>
    </message>
    <message>
        <source>Error: Please enter numeric value for reorder quantity.</source>
        <translation>오류: 재주문 수량에 숫자를 입력하세요.</translation>
    </message>
    <message>
        <source>Error: Discount is invalid. Please enter numeric value 0 to 99%199</source>
        <translation>오류: 할인이 올바르지 않습니다. 0에서 99%199 사이의 숫자를 입력하세요</translation>
    </message>
    <message>
        <source>Error: Please select vendor from existing list or add new vendor.</source>
        <translation>오류: 기존 목록에서 공급업체를 선택하거나 새 공급업체를 추가하세요.</translation>
    </message>
    <message>
        <source>Error: Please select a product first by code or name.</source>
        <translation>오류: 먼저 코드나 이름으로 상품을 선택하세요.</translation>
    </message>
    <message>
        <source>Stock with code %1 updated successfully</source>
        <translation>코드 %1인 재고가 업데이트되었습니다</translation>
    </message>
    <message>
        <source>Stock with code %1 added successfully</source>
        <translation>코드 %1인 재고가 추가되었습니다</translation>
    </message>
    <message>
        <source>Error occurred while adding or updating the stock</source>
        <translation>재고를 추가하거나 업데이트하는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Error: The stock of %1 changed meanwhile and is now %2. Nothing was saved; check the quantity and update again.</source>
        <translation>오류: 그 사이 %1의 재고가 변경되어 현재 %2입니다. 저장된 내용이 없습니다. 수량을 확인하고 다시 업데이트하세요.</translation>
    </message>
    <message>
        <source>Error: Stock with code %1 no longer exists. Nothing was saved.</source>
        <translation>오류: 코드 %1인 재고가 더 이상 존재하지 않습니다. 저장된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Please enter a stock code of 1 to 50 characters, or let one be generated.</source>
        <translation>1~50자의 재고 코드를 입력하거나 자동으로 생성되도록 하세요.</translation>
    </message>
    <message>
        <source>purchase price</source>
        <translation>매입가</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>판매가</translation>
    </message>
    <message>
        <source>quantity</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>sub quantity</source>
        <translation>하위 수량</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>할인</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>오류: %1</translation>
    </message>
</context>
<context>
    <name>CPOS</name>
    <message>
        <source>CHANGE %1</source>
        <translation>거스름돈 %1</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>Scanner Code</source>
        <translation>스캐너 코드</translation>
    </message>
    <message>
        <source>Shows whether scanned codes reach the scanner field [Ctrl+B]</source>
        <translation>스캔한 코드가 스캐너 필드에 도달하는지 표시 [Ctrl+B]</translation>
    </message>
    <message>
        <source>Ctrl+B</source>
        <translation>Ctrl+B</translation>
    </message>
    <message>
        <source>Scanner output or type code and press Enter to load</source>
        <translation>스캐너 출력 또는 코드를 입력하고 Enter를 눌러 불러오기</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>상품</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>상품</translation>
    </message>
    <message>
        <source>Selected Product</source>
        <translation>선택한 상품</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>판매가</translation>
    </message>
    <message>
        <source>Custom Price</source>
        <translation>사용자 지정 가격</translation>
    </message>
    <message>
        <source>Enter Item Code</source>
        <translation>품목 코드 입력</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Enter an item code [Ctrl+I]</source>
        <translation>품목 코드 입력 [Ctrl+I]</translation>
    </message>
    <message>
        <source>Discount %</source>
        <translation>할인 %</translation>
    </message>
    <message>
        <source>Discount in percent of the line amount</source>
        <translation>행 금액에 대한 백분율 할인</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>할인</translation>
    </message>
    <message>
        <source>Discount as an amount for the whole line</source>
        <translation>행 전체에 대한 금액 할인</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>품목 삭제</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete the selected line [Del]</source>
        <translation>선택한 행 삭제 [Del]</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>하위 수량</translation>
    </message>
    <message>
        <source>Add Item</source>
        <translation>품목 추가</translation>
    </message>
    <message>
        <source>Ctrl+Return</source>
        <translation>Ctrl+Return</translation>
    </message>
    <message>
        <source>Add the item to the sale [Ctrl+Return]</source>
        <translation>판매에 품목 추가 [Ctrl+Return]</translation>
    </message>
    <message>
        <source>TAX</source>
        <translation>세금</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>결제 완료</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>결제할 금액</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>RN</source>
        <translation>참조 번호</translation>
    </message>
    <message>
        <source>Product Buttons</source>
        <translation>상품 버튼</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 표시</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Show all product buttons [Home]</source>
        <translation>모든 상품 버튼 표시 [Home]</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Previous page [PgDown]</source>
        <translation>이전 페이지 [PgDown]</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>Next page [PgUp]</source>
        <translation>다음 페이지 [PgUp]</translation>
    </message>
    <message>
        <source>Invoice Details</source>
        <translation>청구서 정보</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>청구서 번호</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>발송일</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>결제 상태</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>만기일</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Update Timestamp</source>
        <translation>타임스탬프 업데이트</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>배송</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>배송 방법</translation>
    </message>
    <message>
        <source>Ship to customer address</source>
        <translation>고객 주소로 배송</translation>
    </message>
    <message>
        <source>NO CUSTOMER SELECTED</source>
        <translation>선택된 고객 없음</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Email to Customer...</source>
        <translation>고객에게 이메일 보내기...</translation>
    </message>
    <message>
        <source>Invoice Search</source>
        <translation>청구서 검색</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Receipt Details</source>
        <translation>영수증 정보</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>영수증 번호</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>고객</translation>
    </message>
    <message>
        <source>Search Receipt</source>
        <translation>영수증 검색</translation>
    </message>
    <message>
        <source>Pending Payments</source>
        <translation>보류 결제 목록</translation>
    </message>
    <message>
        <source>Close the sale screen [Ctrl+X]</source>
        <translation>판매 화면 닫기 [Ctrl+X]</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>More options [F1]</source>
        <translation>추가 옵션 [F1]</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>MORE</source>
        <translation>더 보기</translation>
    </message>
    <message>
        <source>Start a new sale [F2]</source>
        <translation>새 판매 시작 [F2]</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Print the receipt or invoice [F3]</source>
        <translation>영수증 또는 청구서 인쇄 [F3]</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>PRINT</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Receipt or invoice as PDF [F4]</source>
        <translation>영수증 또는 청구서 PDF 출력 [F4]</translation>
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
        <translation>결제할 금액 결제 후 저장 [F5]</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>PAY DUE</source>
        <translation>미결제액 결제</translation>
    </message>
    <message>
        <source>Save the payment [F6]</source>
        <translation>결제 저장 [F6]</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Park the sale as a pending payment [F9]</source>
        <translation>판매를 보류 결제로 보류 [F9]</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>PAY LATER</source>
        <translation>나중에 결제</translation>
    </message>
    <message>
        <source>Return mode [F7]</source>
        <translation>반품 모드 [F7]</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>RETURN</source>
        <translation>반품</translation>
    </message>
    <message>
        <source>Search stock [F8]</source>
        <translation>재고 검색 [F8]</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>SEARCH</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Customers [F10]</source>
        <translation>고객 [F10]</translation>
    </message>
    <message>
        <source>F10</source>
        <translation>F10</translation>
    </message>
    <message>
        <source>CUSTOMERS</source>
        <translation>고객</translation>
    </message>
    <message>
        <source>Switch between receipt and invoice mode</source>
        <translation>영수증 모드와 청구서 모드 전환</translation>
    </message>
    <message>
        <source>RECEIPT
MODE</source>
        <translation>영수증
모드</translation>
    </message>
    <message>
        <source>MODE</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>판매 청구서</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>판매 영수증</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>미결제</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>부분 결제</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>참조 번호</translation>
    </message>
    <message>
        <source>SALES TAX</source>
        <translation>판매세</translation>
    </message>
    <message>
        <source>TOTAL %1</source>
        <translation>합계 %1</translation>
    </message>
    <message>
        <source>PAID %1</source>
        <translation>결제 완료 %1</translation>
    </message>
    <message>
        <source>DUE %1</source>
        <translation>결제할 금액 %1</translation>
    </message>
    <message>
        <source>Discount %1</source>
        <translation>할인 %1</translation>
    </message>
    <message>
        <source>Search product and press Enter to select</source>
        <translation>상품을 검색하고 Enter를 눌러 선택</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;POS Settings&lt;/b&gt; You can launch settings dialog from More Options button, or by pressing F1. Please customize according to your use and requirements with the help of settings dialog.&lt;/p&gt;&lt;p&gt;&lt;b&gt;On-Screen Number Pad&lt;/b&gt; For touch screen terminal, we have provided a virtual on-screen number pad. You can show this virtual number pad by clicking on More button (pressing F1), then on Show on-screen number pad button.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS Shortcut Keys&lt;/b&gt; Different keys are associated with different functions in POS. You can view all shortcut keys by clicking on &lt;b&gt;More&lt;/b&gt; button, or F1, then on &lt;b&gt;Show Shortcut Keys&lt;/b&gt; button. If you press &lt;b&gt;Ctrl+K&lt;/b&gt;, it will also open guide in PDF viewer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Quick Pay Settings: &lt;/b&gt; Please configure quick pay settings from settings dialog or Tools menu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Barcode Scanner: &lt;/b&gt;If you are using barcode scanner, please attach to your computer or device. Point of Sale screen will capture barcodes generated from the scanner. Please configure the scanner according to the instructions provided on POS settings dialog. If you are not using barcode scanner, then you can disable it from POS settings.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Product Selection: &lt;/b&gt;You can use product buttons with images on the screen for product selection, or type the name of product in product selection box.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;POS 설정&lt;/b&gt; &apos;추가 옵션&apos; 버튼을 누르거나 F1을 눌러 설정 대화 상자를 열 수 있습니다. 설정 대화 상자를 이용해 사용 방식과 요구에 맞게 사용자 지정하세요.&lt;/p&gt;&lt;p&gt;&lt;b&gt;화면 숫자 키패드&lt;/b&gt; 터치스크린 단말기를 위해 화면 가상 숫자 키패드를 제공합니다. &apos;더 보기&apos; 버튼(F1)을 클릭한 다음 &apos;화면 숫자 키패드 표시&apos; 버튼을 클릭하면 표시됩니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;POS 단축키&lt;/b&gt; POS에서는 키마다 다른 기능이 연결되어 있습니다. &lt;b&gt;더 보기&lt;/b&gt; 버튼 또는 F1을 클릭한 다음 &lt;b&gt;단축키 표시&lt;/b&gt; 버튼을 클릭하면 모든 단축키를 볼 수 있습니다. &lt;b&gt;Ctrl+K&lt;/b&gt;를 눌러도 PDF 뷰어에서 가이드가 열립니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;빠른 결제 설정: &lt;/b&gt; 설정 대화 상자나 도구 메뉴에서 빠른 결제 설정을 구성하세요.&lt;/p&gt;&lt;p&gt;&lt;b&gt;바코드 스캐너: &lt;/b&gt;바코드 스캐너를 사용하는 경우 컴퓨터나 기기에 연결하세요. POS 화면이 스캐너에서 생성된 바코드를 받아들입니다. POS 설정 대화 상자의 안내에 따라 스캐너를 구성하세요. 바코드 스캐너를 사용하지 않으면 POS 설정에서 사용 안 함으로 설정할 수 있습니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;상품 선택: &lt;/b&gt;화면의 이미지 상품 버튼으로 상품을 선택하거나 상품 선택 상자에 상품 이름을 입력할 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Page %1 of %2 </source>
        <translation>페이지 %1 / %2 </translation>
    </message>
    <message>
        <source>Category Page %1 of %2 </source>
        <translation>분류 페이지 %1 / %2 </translation>
    </message>
    <message>
        <source>IMAGE NOT
 FOUND</source>
        <translation>이미지
없음</translation>
    </message>
    <message>
        <source>UNUSED</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>버튼 레이아웃</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Product Buttons Layout and Size&lt;/b&gt;&lt;br&gt;&lt;br&gt;These buttons are fully customizable. You can hide or show this Product Buttons tab from Settings dialog under Point of Sale settings. There is also an option to change the size of buttons. You can also increase , or decrease the number of rows and columns of buttons. You can open POS settings by pressing More button or F1, then by clicking on POS settings button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;상품 버튼 레이아웃 및 크기&lt;/b&gt;&lt;br&gt;&lt;br&gt;이 버튼들은 자유롭게 사용자 지정할 수 있습니다. 설정 대화 상자의 POS 설정에서 이 상품 버튼 탭을 숨기거나 표시할 수 있습니다. 버튼 크기를 변경하는 옵션도 있으며, 버튼의 행과 열 수를 늘리거나 줄일 수도 있습니다. &apos;더 보기&apos; 버튼이나 F1을 누른 다음 &apos;POS 설정&apos; 버튼을 클릭하면 POS 설정을 열 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Initializing pole display...</source>
        <translation>고객용 디스플레이 초기화 중...</translation>
    </message>
    <message>
        <source>Could not retrieve data from inventory</source>
        <translation>재고에서 데이터를 가져올 수 없습니다</translation>
    </message>
    <message>
        <source>Error occurred while logging transaction. Please check sales database connection.</source>
        <translation>거래를 기록하는 중 오류가 발생했습니다. 매출 데이터베이스 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Could not update the stock of %1, so the item was not added. Please check inventory database connection.</source>
        <translation>%1의 재고를 업데이트할 수 없어 품목이 추가되지 않았습니다. 재고 데이터베이스 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Out of stock item sale. Please update stock.</source>
        <translation>품절 품목 판매입니다. 재고를 업데이트하세요.</translation>
    </message>
    <message>
        <source>This item is out of stock</source>
        <translation>이 품목은 품절입니다</translation>
    </message>
    <message>
        <source>This item can only be sold as a whole. Sub Quantity should be 0.</source>
        <translation>이 품목은 통째로만 판매할 수 있습니다. 하위 수량은 0이어야 합니다.</translation>
    </message>
    <message>
        <source>Requested quantity is not available. There are %1 items, and %2 sub items in the stock.</source>
        <translation>요청한 수량이 없습니다. 재고에 %1개 품목과 %2개 하위 품목이 있습니다.</translation>
    </message>
    <message>
        <source>Please enter valid value for sale price.</source>
        <translation>올바른 판매가를 입력하세요.</translation>
    </message>
    <message>
        <source>Enter discount either in % or in %1 amount, and not both.</source>
        <translation>할인은 % 또는 %1 금액 중 하나로만 입력하세요. 둘 다 입력할 수 없습니다.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter numeric 0 to 99%199 (%) discount value.</source>
        <translation>할인이 올바르지 않습니다. 0에서 99%199 (%) 사이의 할인 값을 입력하세요.</translation>
    </message>
    <message>
        <source>Discount is invalid. Please enter valid discount value. Example %1 2%250</source>
        <translation>할인이 올바르지 않습니다. 올바른 할인 값을 입력하세요. 예 %1 2%250</translation>
    </message>
    <message>
        <source>Quantity can not be negative. Please use return mode for returned items.</source>
        <translation>수량은 음수일 수 없습니다. 반품 품목에는 반품 모드를 사용하세요.</translation>
    </message>
    <message>
        <source>Sub quantity can not be negative. Please use return mode for returned items.</source>
        <translation>하위 수량은 음수일 수 없습니다. 반품 품목에는 반품 모드를 사용하세요.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>색인</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>단가</translation>
    </message>
    <message>
        <source>Sub Qty</source>
        <translation>하위 수량</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>행 합계</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>Out of Stock Item</source>
        <translation>품절 품목</translation>
    </message>
    <message>
        <source>This item is out of stock. Do you still want to proceed with the sale? Press Yes to proceed, and No to cancel.</source>
        <translation>이 품목은 품절입니다. 그래도 판매를 진행하시겠습니까? 진행하려면 예, 취소하려면 아니요를 누르세요.</translation>
    </message>
    <message>
        <source>Invoice Mode is selected.</source>
        <translation>청구서 모드가 선택되었습니다.</translation>
    </message>
    <message>
        <source>INVOICE
MODE</source>
        <translation>청구서
모드</translation>
    </message>
    <message>
        <source>Receipt Mode is selected, and invoice mode disabled.</source>
        <translation>영수증 모드가 선택되었으며 청구서 모드는 사용 안 함으로 설정되었습니다.</translation>
    </message>
    <message>
        <source>Nothing changed and already saved.</source>
        <translation>변경 사항이 없으며 이미 저장되었습니다.</translation>
    </message>
    <message>
        <source>There is no sale to save.</source>
        <translation>저장할 판매가 없습니다.</translation>
    </message>
    <message>
        <source>Error occurred. Invoice not saved.</source>
        <translation>오류가 발생했습니다. 청구서가 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Invoice saved.</source>
        <translation>청구서가 저장되었습니다.</translation>
    </message>
    <message>
        <source>Selected customer : </source>
        <translation>선택한 고객 : </translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>고객 선택</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Customer Selection: &lt;/b&gt;Customer has been selected. Customer data will be printed on the large size sales invoice or receipt and stored in database.  In case of small tickets or receipts, customer name will be printed. &lt;/p&gt;&lt;p&gt;&lt;b&gt;How to deselect?&lt;/b&gt; This is a toggle button, once pressed remains in that state (selected state). Please press this button again to deselect existing customer and the button will return to it&apos;s normal state.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;고객 선택: &lt;/b&gt;고객이 선택되었습니다. 고객 정보는 큰 크기의 판매 청구서나 영수증에 인쇄되고 데이터베이스에 저장됩니다. 작은 영수증의 경우 고객 이름이 인쇄됩니다. &lt;/p&gt;&lt;p&gt;&lt;b&gt;선택을 해제하려면?&lt;/b&gt; 이 버튼은 토글 버튼으로, 한 번 누르면 그 상태(선택 상태)가 유지됩니다. 현재 고객의 선택을 해제하려면 이 버튼을 다시 누르세요. 버튼이 일반 상태로 돌아갑니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Customer deselected.</source>
        <translation>고객 선택이 해제되었습니다.</translation>
    </message>
    <message>
        <source>CUSTOMER SELECTED</source>
        <translation>고객 선택됨</translation>
    </message>
    <message>
        <source>Invoice timestamp updated successfully</source>
        <translation>청구서 타임스탬프가 업데이트되었습니다</translation>
    </message>
    <message>
        <source>Receipt timestamp updated successfully</source>
        <translation>영수증 타임스탬프가 업데이트되었습니다</translation>
    </message>
    <message>
        <source>There is no sale whose timestamp could be updated.</source>
        <translation>타임스탬프를 업데이트할 판매가 없습니다.</translation>
    </message>
    <message>
        <source>Error occurred. Failed to update timestamp</source>
        <translation>오류가 발생했습니다. 타임스탬프를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <source>No row selected from the sales table.</source>
        <translation>판매 표에서 선택된 행이 없습니다.</translation>
    </message>
    <message>
        <source>When an Item is deleted which has already been sold, a reverse transaction is executed. It means stock, grand total, tax, discount are adjusted accordingly and item is added back to inventory.  Tillvane updates the inventory in real time, so all these steps are necessary. System executes all these steps automatically in the background. </source>
        <translation>이미 판매된 품목을 삭제하면 역거래가 실행됩니다. 즉, 재고, 총합계, 세금, 할인이 그에 맞게 조정되고 품목이 재고로 다시 추가됩니다. Tillvane은 재고를 실시간으로 업데이트하므로 이 모든 단계가 필요합니다. 시스템은 이 모든 단계를 백그라운드에서 자동으로 실행합니다. </translation>
    </message>
    <message>
        <source>This sale is paid and saved, so its lines can not be deleted. Please use return mode for returned items.</source>
        <translation>이 판매는 결제 완료 및 저장되어 행을 삭제할 수 없습니다. 반품 품목에는 반품 모드를 사용하세요.</translation>
    </message>
    <message>
        <source>This line is no longer stored; it was removed at another till.</source>
        <translation>이 행은 더 이상 저장되어 있지 않습니다. 다른 계산대에서 삭제되었습니다.</translation>
    </message>
    <message>
        <source>No stock found with code %1, so the item was not deleted.</source>
        <translation>코드 %1인 재고를 찾을 수 없어 품목이 삭제되지 않았습니다.</translation>
    </message>
    <message>
        <source>Error occurred while deleting item</source>
        <translation>품목을 삭제하는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>반품 모드</translation>
    </message>
    <message>
        <source>&lt;p&gt;Now the system is in &lt;b&gt;Items Return&lt;/b&gt; mode. On performing any sale, items will be added back to inventory and total will adjusted. Please press it again to return to &lt;b&gt;Normal Sale&lt;/b&gt; mode.&lt;/p&gt;&lt;p&gt;The item which you want to return can be selected either from product buttons with images, or by typing the name of product/item, or by entering the item/product code. Please make sure the quantity and discounts are same which were set at the time of sale. Returned item will be shown as negative transaction in the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;이제 시스템이 &lt;b&gt;품목 반품&lt;/b&gt; 모드입니다. 판매를 처리하면 품목이 재고로 다시 추가되고 합계가 조정됩니다. &lt;b&gt;일반 판매&lt;/b&gt; 모드로 돌아가려면 다시 누르세요.&lt;/p&gt;&lt;p&gt;반품할 품목은 이미지 상품 버튼에서 선택하거나, 상품/품목 이름을 입력하거나, 품목/상품 코드를 입력하여 선택할 수 있습니다. 수량과 할인이 판매 당시 설정과 같은지 확인하세요. 반품된 품목은 시스템에서 마이너스 거래로 표시됩니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>In order for settings to take effect, POS will restart now.</source>
        <translation>설정을 적용하기 위해 POS가 지금 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane 빠른 가이드</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Shortcut Keys &amp; Quick Start Guide: &lt;/b&gt; Tillvane POS will now open Quick Start Guide and POS Shortcut Keys in default  PDF viewer. You can print it for your reference. There is also a quick way to open the same document by pressing &lt;b&gt;Ctrl+K&lt;/b&gt; keys combination. Pressing Ctrl and K keys on your keyboard will open the quick start guide.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;단축키 &amp; 빠른 시작 가이드: &lt;/b&gt; Tillvane POS가 이제 기본 PDF 뷰어에서 빠른 시작 가이드와 POS 단축키를 엽니다. 참고용으로 인쇄할 수 있습니다. &lt;b&gt;Ctrl+K&lt;/b&gt; 키 조합을 눌러 같은 문서를 빠르게 열 수도 있습니다. 키보드에서 Ctrl 키와 K 키를 누르면 빠른 시작 가이드가 열립니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>결제</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount. Do you still want to save in this state?</source>
        <translation>결제 금액이 결제할 금액보다 적습니다. 이 상태로 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Error occurred while logging payment information</source>
        <translation>결제 정보를 기록하는 중 오류가 발생했습니다</translation>
    </message>
    <message>
        <source>Added to Pending Payments</source>
        <translation>보류 결제에 추가됨</translation>
    </message>
    <message>
        <source>Paid successfully and saved.</source>
        <translation>결제가 완료되어 저장되었습니다.</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>결제</translation>
    </message>
    <message>
        <source>Pay function will replace the current value of paid amount with the due amount, and will complete and save the current sale. If you want to save  the current state with current value, press Save button instead.</source>
        <translation>결제 기능은 현재 결제 금액을 결제할 금액으로 바꾸고 현재 판매를 완료하여 저장합니다. 현재 값으로 현재 상태를 저장하려면 대신 저장 버튼을 누르세요.</translation>
    </message>
    <message>
        <source>Do you want to proceed with the Pay function? Press Yes to proceed, and No to cancel.</source>
        <translation>결제를 진행하시겠습니까? 진행하려면 예, 취소하려면 아니요를 누르세요.</translation>
    </message>
    <message>
        <source>Close POS?</source>
        <translation>POS를 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Do you really want to close POS?</source>
        <translation>POS를 닫으시겠습니까?</translation>
    </message>
    <message>
        <source>Error occurred while reading pending payments.</source>
        <translation>보류 결제를 읽는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Pending (</source>
        <translation>보류 (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>Nothing to add to pending payment. First create a sale.</source>
        <translation>보류 결제에 추가할 내용이 없습니다. 먼저 판매를 만드세요.</translation>
    </message>
    <message>
        <source>No items exist in sale. Nothing to add to pending payment.</source>
        <translation>판매에 품목이 없습니다. 보류 결제에 추가할 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>보류 결제</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Pay Later&lt;/b&gt; function adds the current sale to pending payment. It is very useful function when you want to hold the payment for one customer, but  want to process the next customer. It is also useful in restaurants and cafes where customer orders first and pays later. You can add each customer order to pending payment, and open later when the customer is ready to pay.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;나중에 결제&lt;/b&gt; 기능은 현재 판매를 보류 결제에 추가합니다. 한 고객의 결제를 보류하고 다음 고객을 처리하려는 경우 매우 유용합니다. 고객이 먼저 주문하고 나중에 결제하는 음식점과 카페에서도 유용합니다. 각 고객의 주문을 보류 결제에 추가하고 고객이 결제할 준비가 되면 나중에 열 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error occurred while creating pending payment.</source>
        <translation>보류 결제를 만드는 중 오류가 발생했습니다.</translation>
    </message>
    <message>
        <source>Payment Reference</source>
        <translation>결제 참조</translation>
    </message>
    <message>
        <source>Payment_</source>
        <translation>결제_</translation>
    </message>
    <message>
        <source>This sale is no longer pending: another till has taken it.</source>
        <translation>이 판매는 더 이상 보류 상태가 아닙니다. 다른 계산대에서 가져갔습니다.</translation>
    </message>
    <message>
        <source>Error occurred while taking the pending payment. Please check sales database connection.</source>
        <translation>보류 결제를 가져오는 중 오류가 발생했습니다. 매출 데이터베이스 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF로 인쇄</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>설정 대화 상자에서 POS 프린터 설정을 변경하세요. 데스크톱 프린터나 영수증 프린터로 변경할 수 있습니다. 현재는 PDF 파일로 인쇄하도록 설정되어 있습니다. PDF 영수증을 보려면 Adobe Reader가 필요하므로 설치되어 있는지 확인하세요. &apos;더 보기&apos; 버튼이나 F1을 클릭한 다음 &apos;설정&apos; 버튼을 클릭하면 설정 대화 상자를 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>보조 PDF 인쇄</translation>
    </message>
    <message>
        <source>Secondary printer is used for printing simultaneously to another printer. Whenever you print a receipt, depending upon the printer settings, a second print will be sent to secondary printer. This feature is useful in restaurants when you need to print simultaneously to kitchen printer. Please change Secondary POS printer settings from Settings dialog. You can change to desktop printer or receipt printer. Currently it is configured to print to PDF file. Please make sure Adobe Reader is installed, which is required to view the PDF receipt. You can open Settings dialog by clicking on More button or F1 then on Settings button.</source>
        <translation>보조 프린터는 다른 프린터에 동시에 인쇄하는 데 사용됩니다. 영수증을 인쇄할 때마다 프린터 설정에 따라 두 번째 인쇄물이 보조 프린터로 전송됩니다. 이 기능은 주방 프린터에 동시에 인쇄해야 하는 음식점에서 유용합니다. 설정 대화 상자에서 보조 POS 프린터 설정을 변경하세요. 데스크톱 프린터나 영수증 프린터로 변경할 수 있습니다. 현재는 PDF 파일로 인쇄하도록 설정되어 있습니다. PDF 영수증을 보려면 Adobe Reader가 필요하므로 설치되어 있는지 확인하세요. &apos;더 보기&apos; 버튼이나 F1을 클릭한 다음 &apos;설정&apos; 버튼을 클릭하면 설정 대화 상자를 열 수 있습니다.</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>인쇄 방향</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Receipt Settings:&lt;/b&gt; You can change the receipt settings from Settings dialog. Default settings are for 3 inch or 76.2 mm size paper. You might have to change your thermal printing settings as well. Please make sure you select document printing mode on your thermal printer, and not as page by page printing. Tillvane prints receipt as a document. Settings dialog can be opened by clicking on More button and then on Settings option. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Logo Printing on Receipt:&lt;/b&gt; You can also set whether to print logo on small receipt from the settings dialog. You can also set the size of this logo on receipt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Receipt Printing Direction:&lt;/b&gt; You can change the direction of printing from Settings dialog under Small Receipt settings from Settings dialog. You can choose &lt;b&gt;Upside Down&lt;/b&gt; or &lt;b&gt;Upside Up&lt;/b&gt;. Your selection will effect the printing via receipt printer and the way it comes out of the printer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;영수증 설정:&lt;/b&gt; 설정 대화 상자에서 영수증 설정을 변경할 수 있습니다. 기본 설정은 3인치(76.2 mm) 용지용입니다. 감열 프린터 설정도 변경해야 할 수 있습니다. 감열 프린터에서 페이지 단위 인쇄가 아닌 문서 인쇄 모드를 선택했는지 확인하세요. Tillvane은 영수증을 하나의 문서로 인쇄합니다. 설정 대화 상자는 &apos;더 보기&apos; 버튼을 클릭한 다음 &apos;설정&apos; 옵션을 클릭하여 열 수 있습니다. &lt;/p&gt;&lt;p&gt;&lt;b&gt;영수증 로고 인쇄:&lt;/b&gt; 설정 대화 상자에서 소형 영수증에 로고를 인쇄할지와 영수증의 로고 크기를 설정할 수 있습니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;영수증 인쇄 방향:&lt;/b&gt; 설정 대화 상자의 소형 영수증 설정에서 인쇄 방향을 변경할 수 있습니다. &lt;b&gt;거꾸로&lt;/b&gt; 또는 &lt;b&gt;바로&lt;/b&gt;를 선택할 수 있습니다. 선택에 따라 영수증 프린터의 인쇄와 영수증이 프린터에서 나오는 방향이 달라집니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>PDF Print</source>
        <translation>PDF 인쇄</translation>
    </message>
    <message>
        <source>File %1 is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>파일 %1이(가) 이미 열려 있거나 잠겨 있습니다. 이 PDF 파일을 닫고 다시 인쇄하세요.</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Email to Customer: &lt;/b&gt; System will now generate a PDF document with unique name. It will also open default Email client on your machine  with a ready to send message and attach this PDF document with this email as well. This feature works with Microsoft Outlook and many other email clients. &lt;/p&gt;&lt;p&gt;&lt;b&gt;Location of Generated PDFs: &lt;/b&gt; PDF documents will be generated in following directory by default.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;고객에게 이메일 보내기: &lt;/b&gt; 시스템이 고유한 이름의 PDF 문서를 생성합니다. 또한 컴퓨터의 기본 이메일 클라이언트를 열어 바로 보낼 수 있는 메시지를 만들고 이 PDF 문서를 첨부합니다. 이 기능은 Microsoft Outlook 및 기타 여러 이메일 클라이언트에서 작동합니다. &lt;/p&gt;&lt;p&gt;&lt;b&gt;생성된 PDF 위치: &lt;/b&gt; PDF 문서는 기본적으로 다음 디렉터리에 생성됩니다.&lt;br&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No customer selected.</source>
        <translation>선택된 고객이 없습니다.</translation>
    </message>
    <message>
        <source>Please start new invoice first.</source>
        <translation>먼저 새 청구서를 시작하세요.</translation>
    </message>
    <message>
        <source>Please start new receipt first.</source>
        <translation>먼저 새 영수증을 시작하세요.</translation>
    </message>
    <message>
        <source>Generating PDF file...</source>
        <translation>PDF 파일 생성 중...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>이메일 클라이언트 실행 중...</translation>
    </message>
    <message>
        <source>Sale %1 was not found.</source>
        <translation>판매 %1을(를) 찾을 수 없습니다.</translation>
    </message>
    <message>
        <source>Error occurred while reading the sale. Please check sales database connection.</source>
        <translation>판매를 읽는 중 오류가 발생했습니다. 매출 데이터베이스 연결을 확인하세요.</translation>
    </message>
    <message>
        <source>This is not a valid invoice.</source>
        <translation>올바른 청구서가 아닙니다.</translation>
    </message>
    <message>
        <source>This is not a valid receipt, but an invoice.</source>
        <translation>올바른 영수증이 아니라 청구서입니다.</translation>
    </message>
    <message>
        <source>Pending invoice opened</source>
        <translation>보류 청구서가 열렸습니다</translation>
    </message>
    <message>
        <source>Pending payment opened</source>
        <translation>보류 결제가 열렸습니다</translation>
    </message>
    <message>
        <source>Invoice opened</source>
        <translation>청구서가 열렸습니다</translation>
    </message>
    <message>
        <source>Sales receipt has been opened.</source>
        <translation>판매 영수증이 열렸습니다.</translation>
    </message>
    <message>
        <source>No product found with code %1</source>
        <translation>코드 %1인 상품을 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Enter code</source>
        <translation>코드 입력</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>상품 코드</translation>
    </message>
    <message>
        <source>No product selected. Please select by typing name or entering code.</source>
        <translation>선택된 상품이 없습니다. 이름을 입력하거나 코드를 입력하여 선택하세요.</translation>
    </message>
    <message>
        <source>Other tills sold from the same stock at the same moment, so %1 was not added. Please enter it again.</source>
        <translation>다른 계산대에서 같은 순간에 같은 재고를 판매하여 %1이(가) 추가되지 않았습니다. 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>The sale price can not be below 0.</source>
        <translation>판매가는 0보다 작을 수 없습니다.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and 100 %.</source>
        <translation>할인은 0에서 100 % 사이여야 합니다.</translation>
    </message>
    <message>
        <source>The discount must lie between 0 and the line&apos;s amount of %1 %2.</source>
        <translation>할인은 0에서 해당 줄의 금액 %1 %2 사이여야 합니다.</translation>
    </message>
    <message>
        <source>RETURN MODE: items entered now are refunds. Press F7 to end it.</source>
        <translation>반품 모드: 지금 입력하는 품목은 환불됩니다. 종료하려면 F7을 누르세요.</translation>
    </message>
    <message>
        <source>Return mode is off: items entered now are sold.</source>
        <translation>반품 모드 꺼짐: 지금 입력하는 품목은 판매됩니다.</translation>
    </message>
    <message>
        <source>No stock found with code %1</source>
        <translation>코드 %1의 재고를 찾을 수 없습니다</translation>
    </message>
    <message>
        <source>Stock code %1 is invalid.</source>
        <translation>재고 코드 %1이(가) 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Quantity is invalid. Please enter numeric quantity value.</source>
        <translation>수량이 올바르지 않습니다. 숫자로 수량을 입력하십시오.</translation>
    </message>
    <message>
        <source>Sub items is invalid. Please enter numeric sub items value.</source>
        <translation>하위 수량이 올바르지 않습니다. 숫자로 하위 수량을 입력하십시오.</translation>
    </message>
    <message>
        <source>Permission</source>
        <translation>권한</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request Sales Management permissions.</source>
        <translation>이 기능을 사용할 권한이 없습니다. Tillvane의 관리자(ADMINISTRATOR) 사용자에게 문의하여 판매 관리 권한을 요청하십시오.</translation>
    </message>
    <message>
        <source>Nothing changed since last save.</source>
        <translation>마지막 저장 이후 변경된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Paid amount is less than due amount</source>
        <translation>결제 금액이 청구 금액보다 적습니다</translation>
    </message>
    <message>
        <source>A line needs a quantity: enter at least one item or sub item.</source>
        <translation>줄에는 수량이 필요합니다: 품목 또는 하위 품목을 하나 이상 입력하십시오.</translation>
    </message>
    <message>
        <source>A line holds at most %1 units of %2.</source>
        <translation>한 줄에는 %2을(를) 최대 %1단위까지 담을 수 있습니다.</translation>
    </message>
    <message>
        <source>Prices and line amounts must be numbers below %1.</source>
        <translation>가격과 줄 금액은 %1 미만의 숫자여야 합니다.</translation>
    </message>
    <message>
        <source>The stored lines of this sale come to %1, not to the total that was to be saved. The stored lines are shown now: please check them and save again.</source>
        <translation>이 판매의 저장된 항목 합계는 %1이며, 저장하려던 합계가 아닙니다. 저장된 항목을 지금 표시합니다. 확인한 후 다시 저장하십시오.</translation>
    </message>
    <message>
        <source>REFUND %1</source>
        <translation>환불 %1</translation>
    </message>
    <message>
        <source>Page %1 of %2+ </source>
        <translation>페이지 %1 / %2+ </translation>
    </message>
    <message>
        <source>Category Page %1 of %2+ </source>
        <translation>분류 페이지 %1 / %2+ </translation>
    </message>
    <message>
        <source>%1 was not done: close the open box first.</source>
        <translation>%1 키는 실행되지 않았습니다: 먼저 열린 창을 닫으십시오.</translation>
    </message>
    <message>
        <source>The discount is for the next item entered; it does not change the selected line. To change that line, delete it and enter it again with the discount.</source>
        <translation>할인은 다음에 입력하는 품목에 적용되며 선택한 줄은 바뀌지 않습니다. 그 줄을 바꾸려면 삭제한 뒤 할인과 함께 다시 입력하십시오.</translation>
    </message>
    <message>
        <source>A line holds at most %1 sub items.</source>
        <translation>한 줄에는 하위 단위를 최대 %1개까지 담을 수 있습니다.</translation>
    </message>
    <message>
        <source>A typed price must be below %1.</source>
        <translation>입력한 가격은 %1 미만이어야 합니다.</translation>
    </message>
    <message>
        <source>The click was not done: close the open box first.</source>
        <translation>클릭이 실행되지 않았습니다: 먼저 열린 창을 닫으십시오.</translation>
    </message>
    <message>
        <source>Sale %1 is paid and saved: its receipt can be printed, and the next item starts a new sale.</source>
        <translation>판매 %1은(는) 결제되어 저장되었습니다: 영수증을 인쇄할 수 있으며, 다음 품목은 새 판매를 시작합니다.</translation>
    </message>
    <message>
        <source>Sale %1 is parked: the next item starts a new sale.</source>
        <translation>판매 %1은(는) 보류되었습니다: 다음 품목은 새 판매를 시작합니다.</translation>
    </message>
    <message>
        <source>Sale %1 is still parked, so nothing was done. Take it back from the pending payments to go on with it.</source>
        <translation>판매 %1은(는) 아직 보류 중이어서 아무 작업도 하지 않았습니다. 계속하려면 보류 중인 결제에서 다시 가져오십시오.</translation>
    </message>
    <message>
        <source>Ph: 1111-8888-3333</source>
        <translation>전화: 1111-8888-3333</translation>
    </message>
    <message>
        <source>sale price</source>
        <translation>판매가</translation>
    </message>
    <message>
        <source>discount</source>
        <translation>할인</translation>
    </message>
    <message>
        <source>tax rate</source>
        <translation>세율</translation>
    </message>
    <message>
        <source>Stock %1 can not be sold: %2 Please correct it in the inventory.</source>
        <translation>재고 %1을(를) 판매할 수 없습니다: %2 재고에서 수정하세요.</translation>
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
        <translation>지우기</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>모두 지우기</translation>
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
        <translation>계산기</translation>
    </message>
</context>
<context>
    <name>CompanyPage</name>
    <message>
        <source>Company or Business Information</source>
        <translation>회사 또는 사업장 정보</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>회사명</translation>
    </message>
    <message>
        <source>Company Address</source>
        <translation>회사 주소</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>전화번호</translation>
    </message>
    <message>
        <source>Store Name or ID</source>
        <translation>매장 이름 또는 ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>단말기 ID</translation>
    </message>
    <message>
        <source>Print company information on reports and invoices</source>
        <translation>보고서와 청구서에 회사 정보 인쇄</translation>
    </message>
    <message>
        <source>Company Logo</source>
        <translation>회사 로고</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>로고 경로</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Logo Size</source>
        <translation>로고 크기</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Print company logo on reports and invoices</source>
        <translation>보고서와 청구서에 회사 로고 인쇄</translation>
    </message>
    <message>
        <source>Shipping Details for Purchase Order</source>
        <translation>발주서 배송 정보</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>배송 주소</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>연락처 번호</translation>
    </message>
    <message>
        <source>Select Product Image</source>
        <translation>상품 이미지 선택</translation>
    </message>
    <message>
        <source>Image Files (*.png *.jpg *.bmp)</source>
        <translation>이미지 파일 (*.png *.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>CreateSalesDatabaseDialog</name>
    <message>
        <source>Sales Database</source>
        <translation>매출 데이터베이스</translation>
    </message>
    <message>
        <source>Sales Database Name</source>
        <translation>매출 데이터베이스 이름</translation>
    </message>
    <message>
        <source>Receipt or Invoice Starting Serial Number</source>
        <translation>영수증 또는 청구서 시작 일련번호</translation>
    </message>
    <message>
        <source>The serial number shown on sales receipts or invoices will start from this number.</source>
        <translation>판매 영수증이나 청구서에 표시되는 일련번호는 이 번호부터 시작됩니다.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>데이터베이스 이름</translation>
    </message>
    <message>
        <source>Database name is empty. Please enter name for sales database.</source>
        <translation>데이터베이스 이름이 비어 있습니다. 매출 데이터베이스 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Please enter valid numeric value greater than zero for the serial number.</source>
        <translation>일련번호에 0보다 큰 올바른 숫자를 입력하세요.</translation>
    </message>
    <message>
        <source>Please enter numeric value greater than zero for the serial number.</source>
        <translation>일련번호에 0보다 큰 숫자를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>CurrencyPage</name>
    <message>
        <source>Currency Symbol</source>
        <translation>통화 기호</translation>
    </message>
    <message>
        <source>Sub Currency Digits (Digits After Decimal Mark)</source>
        <translation>보조 통화 자릿수(소수점 이하 자릿수)</translation>
    </message>
    <message>
        <source>Sub Currency Digits for Final Amounts at Point of Sale  </source>
        <translation>POS 최종 금액의 보조 통화 자릿수  </translation>
    </message>
    <message>
        <source>Final amounts will be rounded off according to this setting at Point of Sale</source>
        <translation>POS에서 최종 금액은 이 설정에 따라 반올림됩니다</translation>
    </message>
    <message>
        <source>Decimal Mark and Thousand Separator</source>
        <translation>소수점 및 천 단위 구분 기호</translation>
    </message>
    <message>
        <source>Select Language Formatting</source>
        <translation>언어 서식 선택</translation>
    </message>
    <message>
        <source>Decimal mark and thousand separator are not same in different languages and countries. Please select the language formatting from the following list to format the currency amounts and quantities.</source>
        <translation>소수점과 천 단위 구분 기호는 언어와 국가마다 다릅니다. 금액과 수량의 서식을 지정할 언어 서식을 다음 목록에서 선택하세요.</translation>
    </message>
    <message>
        <source>SAMPLE AMOUNT 12345678.32 WILL BE SHOWN AS %1 </source>
        <translation>샘플 금액 12345678.32는 %1(으)로 표시됩니다 </translation>
    </message>
    <message>
        <source>AnyLanguage</source>
        <translation>AnyLanguage</translation>
    </message>
    <message>
        <source>English/UnitedStates</source>
        <translation>English/UnitedStates</translation>
    </message>
    <message>
        <source>Abkhazian</source>
        <translation>Abkhazian</translation>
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
        <translation>Albanian</translation>
    </message>
    <message>
        <source>Amharic</source>
        <translation>Amharic</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabic</translation>
    </message>
    <message>
        <source>Armenian</source>
        <translation>Armenian</translation>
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
        <translation>Azerbaijani</translation>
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
        <translation>Bislama</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Breton</translation>
    </message>
    <message>
        <source>Bulgarian</source>
        <translation>Bulgarian</translation>
    </message>
    <message>
        <source>Burmese</source>
        <translation>Burmese</translation>
    </message>
    <message>
        <source>Belarusian</source>
        <translation>Belarusian</translation>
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
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corsican</translation>
    </message>
    <message>
        <source>Croatian</source>
        <translation>Croatian</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Czech</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Danish</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Esperanto</source>
        <translation>Esperanto</translation>
    </message>
    <message>
        <source>Estonian</source>
        <translation>Estonian</translation>
    </message>
    <message>
        <source>Faroese</source>
        <translation>Faroese</translation>
    </message>
    <message>
        <source>Fijian</source>
        <translation>Fijian</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finnish</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>WesternFrisian</source>
        <translation>WesternFrisian</translation>
    </message>
    <message>
        <source>Gaelic</source>
        <translation>Gaelic</translation>
    </message>
    <message>
        <source>Galician</source>
        <translation>Galician</translation>
    </message>
    <message>
        <source>Georgian</source>
        <translation>Georgian</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>Greenlandic</source>
        <translation>Greenlandic</translation>
    </message>
    <message>
        <source>Guarani</source>
        <translation>Guarani</translation>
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
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>Hindi</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>Hungarian</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Icelandic</translation>
    </message>
    <message>
        <source>Indonesian</source>
        <translation>Indonesian</translation>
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
        <translation>Irish</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>Javanese</translation>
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
        <translation>Kazakh</translation>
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
        <translation>Korean</translation>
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
        <translation>Lao</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Latvian</source>
        <translation>Latvian</translation>
    </message>
    <message>
        <source>Lingala</source>
        <translation>Lingala</translation>
    </message>
    <message>
        <source>Lithuanian</source>
        <translation>Lithuanian</translation>
    </message>
    <message>
        <source>Macedonian</source>
        <translation>Macedonian</translation>
    </message>
    <message>
        <source>Malagasy</source>
        <translation>Malagasy</translation>
    </message>
    <message>
        <source>Malay</source>
        <translation>Malay</translation>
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
        <translation>Mongolian</translation>
    </message>
    <message>
        <source>NauruLanguage</source>
        <translation>NauruLanguage</translation>
    </message>
    <message>
        <source>Nepali</source>
        <translation>Nepali</translation>
    </message>
    <message>
        <source>NorwegianBokmal</source>
        <translation>NorwegianBokmal</translation>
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
        <translation>Pashto</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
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
        <translation>Romanian</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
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
        <translation>Serbian</translation>
    </message>
    <message>
        <source>Ossetic</source>
        <translation>Ossetic</translation>
    </message>
    <message>
        <source>SouthernSotho</source>
        <translation>SouthernSotho</translation>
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
        <translation>Slovenian</translation>
    </message>
    <message>
        <source>Somali</source>
        <translation>Somali</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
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
        <translation>Swedish</translation>
    </message>
    <message>
        <source>Sardinian</source>
        <translation>Sardinian</translation>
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
        <translation>Tibetan</translation>
    </message>
    <message>
        <source>Tigrinya</source>
        <translation>Tigrinya</translation>
    </message>
    <message>
        <source>Tongan</source>
        <translation>Tongan</translation>
    </message>
    <message>
        <source>Tsonga</source>
        <translation>Tsonga</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Turkmen</source>
        <translation>Turkmen</translation>
    </message>
    <message>
        <source>Tahitian</source>
        <translation>Tahitian</translation>
    </message>
    <message>
        <source>Uighur</source>
        <translation>Uighur</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ukrainian</translation>
    </message>
    <message>
        <source>Urdu</source>
        <translation>Urdu</translation>
    </message>
    <message>
        <source>Uzbek</source>
        <translation>Uzbek</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>Vietnamese</translation>
    </message>
    <message>
        <source>Volapuk</source>
        <translation>Volapuk</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Welsh</translation>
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
        <translation>NorwegianNynorsk</translation>
    </message>
    <message>
        <source>Bosnian</source>
        <translation>Bosnian</translation>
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
        <translation>Hawaiian</translation>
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
        <translation>SwissGerman</translation>
    </message>
    <message>
        <source>SichuanYi</source>
        <translation>SichuanYi</translation>
    </message>
    <message>
        <source>Kpelle</source>
        <translation>Kpelle</translation>
    </message>
    <message>
        <source>LowGerman</source>
        <translation>LowGerman</translation>
    </message>
    <message>
        <source>SouthNdebele</source>
        <translation>SouthNdebele</translation>
    </message>
    <message>
        <source>NorthernSotho</source>
        <translation>NorthernSotho</translation>
    </message>
    <message>
        <source>NorthernSami</source>
        <translation>NorthernSami</translation>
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
        <translation>NorthNdebele</translation>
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
        <translation>KoyraChiini</translation>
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
        <translation>CentralMoroccoTamazight</translation>
    </message>
    <message>
        <source>KoyraboroSenni</source>
        <translation>KoyraboroSenni</translation>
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
        <translation>Church</translation>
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
        <translation>Haitian</translation>
    </message>
    <message>
        <source>Herero</source>
        <translation>Herero</translation>
    </message>
    <message>
        <source>HiriMotu</source>
        <translation>HiriMotu</translation>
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
        <translation>LubaKatanga</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxembourgish</translation>
    </message>
    <message>
        <source>Navaho</source>
        <translation>Navaho</translation>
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
        <translation>JolaFonyi</translation>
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
        <translation>MakhuwaMeetto</translation>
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
        <translation>CongoSwahili</translation>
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
        <translation>Asturian</translation>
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
        <translation>Meta</translation>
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
        <translation>Akkadian</translation>
    </message>
    <message>
        <source>AncientEgyptian</source>
        <translation>AncientEgyptian</translation>
    </message>
    <message>
        <source>AncientGreek</source>
        <translation>AncientGreek</translation>
    </message>
    <message>
        <source>Aramaic</source>
        <translation>Aramaic</translation>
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
        <translation>BatakToba</translation>
    </message>
    <message>
        <source>Buginese</source>
        <translation>Buginese</translation>
    </message>
    <message>
        <source>Buhid</source>
        <translation>Buhid</translation>
    </message>
    <message>
        <source>Carian</source>
        <translation>Carian</translation>
    </message>
    <message>
        <source>Chakma</source>
        <translation>Chakma</translation>
    </message>
    <message>
        <source>ClassicalMandaic</source>
        <translation>ClassicalMandaic</translation>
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
        <translation>EasternCham</translation>
    </message>
    <message>
        <source>EasternKayah</source>
        <translation>EasternKayah</translation>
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
        <translation>LargeFloweryMiao</translation>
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
        <translation>Lu</translation>
    </message>
    <message>
        <source>Lycian</source>
        <translation>Lycian</translation>
    </message>
    <message>
        <source>Lydian</source>
        <translation>Lydian</translation>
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
        <translation>Meroitic</translation>
    </message>
    <message>
        <source>NorthernThai</source>
        <translation>NorthernThai</translation>
    </message>
    <message>
        <source>OldIrish</source>
        <translation>OldIrish</translation>
    </message>
    <message>
        <source>OldNorse</source>
        <translation>OldNorse</translation>
    </message>
    <message>
        <source>OldPersian</source>
        <translation>OldPersian</translation>
    </message>
    <message>
        <source>OldTurkish</source>
        <translation>OldTurkish</translation>
    </message>
    <message>
        <source>Pahlavi</source>
        <translation>Pahlavi</translation>
    </message>
    <message>
        <source>Parthian</source>
        <translation>Parthian</translation>
    </message>
    <message>
        <source>Phoenician</source>
        <translation>Phoenician</translation>
    </message>
    <message>
        <source>PrakritLanguage</source>
        <translation>PrakritLanguage</translation>
    </message>
    <message>
        <source>Rejang</source>
        <translation>Rejang</translation>
    </message>
    <message>
        <source>Sabaean</source>
        <translation>Sabaean</translation>
    </message>
    <message>
        <source>Samaritan</source>
        <translation>Samaritan</translation>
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
        <translation>TaiDam</translation>
    </message>
    <message>
        <source>TaiNua</source>
        <translation>TaiNua</translation>
    </message>
    <message>
        <source>Ugaritic</source>
        <translation>Ugaritic</translation>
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
        <translation>StandardMoroccanTamazight</translation>
    </message>
    <message>
        <source>Sub currency digits must be a whole number of 1 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>보조 통화 자릿수는 2와 같이 1 이상의 정수여야 합니다. &quot;%1&quot;은(는) 해당하지 않습니다.</translation>
    </message>
    <message>
        <source>Sub currency digits for final amounts must be a whole number of 0 or more, such as 2; &quot;%1&quot; is not.</source>
        <translation>최종 금액의 보조 통화 자릿수는 2와 같이 0 이상의 정수여야 합니다. &quot;%1&quot;은(는) 해당하지 않습니다.</translation>
    </message>
    <message>
        <source>Currency Settings</source>
        <translation>통화 설정</translation>
    </message>
</context>
<context>
    <name>DatabaseManager</name>
    <message>
        <source>&apos;%1&apos; is not a valid database name. A database name holds 1 to 64 of the letters A to Z and a to z, the digits 0 to 9 and &apos;_&apos;.</source>
        <translation>&apos;%1&apos;은(는) 올바른 데이터베이스 이름이 아닙니다. 데이터베이스 이름은 A~Z, a~z 문자, 0~9 숫자 및 &apos;_&apos;로 된 1~64자입니다.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Can not connect to &apos;%1&apos;</source>
        <translation>&apos;%1&apos;에 연결할 수 없습니다</translation>
    </message>
    <message>
        <source> Please make sure MySql server is running. Select a valid database for this version, or create a new.</source>
        <translation> MySql 서버가 실행 중인지 확인하세요. 이 버전에 맞는 올바른 데이터베이스를 선택하거나 새로 만드세요.</translation>
    </message>
    <message>
        <source>The first receipt number &apos;%1&apos; is not valid. Please enter a whole number of digits only, not above %2.</source>
        <translation>첫 영수증 번호 &apos;%1&apos;이(가) 올바르지 않습니다. %2 이하의 숫자로만 된 정수를 입력하세요.</translation>
    </message>
    <message>
        <source>The database creation script could not be read.</source>
        <translation>데이터베이스 생성 스크립트를 읽을 수 없습니다.</translation>
    </message>
    <message>
        <source>Sales Database Upgrade</source>
        <translation>매출 데이터베이스 업그레이드</translation>
    </message>
    <message>
        <source>Active sales database has been upgraded successfully.</source>
        <translation>사용 중인 매출 데이터베이스가 업그레이드되었습니다.</translation>
    </message>
    <message>
        <source>Database Upgrade</source>
        <translation>데이터베이스 업그레이드</translation>
    </message>
    <message>
        <source>Selected inventory database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>선택한 재고 데이터베이스가 최신 버전으로 업그레이드됩니다. 데이터베이스 크기에 따라 몇 분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Selected sales database will be upgraded to latest version, and this may take several minutes depending upon the size of your database.</source>
        <translation>선택한 매출 데이터베이스가 최신 버전으로 업그레이드됩니다. 데이터베이스 크기에 따라 몇 분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Main Database Upgrade</source>
        <translation>기본 데이터베이스 업그레이드</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. There is a new function in this version. You can set the security questions for ADMINISTRATOR user from Users dialog. This will help you to login in the case of forgotten password. Please set the security questions now.</source>
        <translation>기본 재고 데이터베이스가 업그레이드되었습니다. 이 버전에는 새 기능이 있습니다. 사용자 대화 상자에서 ADMINISTRATOR 사용자의 보안 질문을 설정할 수 있습니다. 비밀번호를 잊어버린 경우 로그인하는 데 도움이 됩니다. 지금 보안 질문을 설정하세요.</translation>
    </message>
    <message>
        <source>Your main inventory database has been upgraded successfully. We have added payment status field in purchase order. Please review your purchase order and update payment status and paid amount fields of purchase orders. </source>
        <translation>기본 재고 데이터베이스가 업그레이드되었습니다. 발주서에 결제 상태 필드가 추가되었습니다. 발주서를 검토하고 결제 상태와 결제 금액 필드를 업데이트하세요. </translation>
    </message>
    <message>
        <source>The passwords of these users could not be carried over: %1. They can not log in until an ADMINISTRATOR user sets a new password for each of them in the Users dialog. An ADMINISTRATOR user&apos;s password can be set at the login screen (&quot;Set Administrator Password...&quot;) by whoever types a login to the database server that may write this database.</source>
        <translation>다음 사용자의 암호를 옮길 수 없었습니다: %1. ADMINISTRATOR 사용자가 사용자 대화 상자에서 각자에게 새 암호를 설정할 때까지 로그인할 수 없습니다. ADMINISTRATOR 사용자의 암호는 이 데이터베이스에 쓸 수 있는 데이터베이스 서버 로그인을 입력하는 사람이 로그인 화면(&quot;관리자 암호 설정...&quot;)에서 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid database for this version. Select a valid database for this version, or create a new.</source>
        <translation>&apos;%1&apos;은(는) 이 버전에 유효한 데이터베이스가 아닙니다. 이 버전에 유효한 데이터베이스를 선택하거나 새로 만드세요.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused &apos;%1&apos;: %2</source>
        <translation>데이터베이스 서버가 실행 중이지만 &apos;%1&apos;을(를) 거부했습니다: %2</translation>
    </message>
    <message>
        <source>The database no longer stands at version %1: another program may have upgraded it meanwhile.</source>
        <translation>데이터베이스가 더 이상 버전 %1이(가) 아닙니다: 그 사이에 다른 프로그램이 업그레이드했을 수 있습니다.</translation>
    </message>
    <message>
        <source>The categories and tax rates of the sold lines are read from the inventory database of their products.</source>
        <translation>판매된 줄의 분류와 세율은 해당 상품의 재고 데이터베이스에서 읽습니다.</translation>
    </message>
    <message>
        <source>Choose the inventory database these sales belong to as the active one, then open this sales database again.</source>
        <translation>이 매출이 속한 재고 데이터베이스를 사용 중인 데이터베이스로 선택한 다음 이 매출 데이터베이스를 다시 여세요.</translation>
    </message>
    <message>
        <source>No inventory database is chosen.</source>
        <translation>선택된 재고 데이터베이스가 없습니다.</translation>
    </message>
    <message>
        <source>The server holds no inventory database &apos;%1&apos;.</source>
        <translation>서버에 재고 데이터베이스 &apos;%1&apos;이(가) 없습니다.</translation>
    </message>
    <message>
        <source>The inventory database &apos;%1&apos; holds none of the products sold.</source>
        <translation>재고 데이터베이스 &apos;%1&apos;에 판매된 상품이 하나도 없습니다.</translation>
    </message>
    <message>
        <source>Upgrading the database &apos;%1&apos;: step %2 of %3, from %4 to %5. Please wait...</source>
        <translation>데이터베이스 &apos;%1&apos; 업그레이드 중: %3단계 중 %2단계, %4에서 %5(으)로. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>The database is being upgraded.</source>
        <translation>데이터베이스를 업그레이드하는 중입니다.</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; could not be upgraded: step %2 of %3, from %4 to %5, failed: %6

The database stays at version %4 and can not be used by this version of the program. Nothing of the failed step counts: it runs again from its start when the database is opened next.</source>
        <translation>데이터베이스 &apos;%1&apos;을(를) 업그레이드할 수 없습니다: %3단계 중 %2단계(%4에서 %5(으)로)가 실패했습니다: %6

데이터베이스는 버전 %4에 머물며 이 버전의 프로그램에서 사용할 수 없습니다. 실패한 단계의 내용은 아무것도 반영되지 않습니다: 다음에 데이터베이스를 열 때 처음부터 다시 실행됩니다.</translation>
    </message>
    <message>
        <source>A password could not be hashed.</source>
        <translation>비밀번호를 해시할 수 없습니다.</translation>
    </message>
    <message>
        <source>Sales stored without a time: %1. They now carry the time %2, outside every period the reports ask for, as they were before.</source>
        <translation>시간 없이 저장된 매출: %1. 이제 이전과 마찬가지로 보고서가 요청하는 모든 기간 밖의 시간 %2을(를) 가집니다.</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 외 %2개</translation>
    </message>
    <message>
        <source>Users whose role this version did not know: %1. Each such role is kept under its own name and may use no module: its users can log in but use nothing until an ADMINISTRATOR user gives the role its modules in Manage Roles. The roles and their users: %2.</source>
        <translation>이 버전이 역할을 알지 못한 사용자: %1. 그러한 각 역할은 원래 이름으로 유지되며 어떤 모듈도 사용할 수 없습니다. ADMINISTRATOR 사용자가 역할 관리에서 해당 역할에 모듈을 부여할 때까지 그 사용자는 로그인할 수는 있지만 아무것도 사용할 수 없습니다. 역할과 사용자: %2.</translation>
    </message>
    <message>
        <source>Purchase orders whose status this version did not know: %1. They are drafts now, which change no stock: please review them and set their status. The orders and their old statuses: %2.</source>
        <translation>이 버전이 상태를 알지 못한 구매 주문: %1. 이제 재고를 바꾸지 않는 초안입니다. 검토한 후 상태를 설정하십시오. 주문과 이전 상태: %2.</translation>
    </message>
</context>
<context>
    <name>EditorSupport</name>
    <message>
        <source>No price without tax gives %1 with tax at %2 %: %3 will be charged.</source>
        <translation>세율 %2 %에서 세금 포함 %1이(가) 되는 세금 미포함 가격이 없습니다. %3이(가) 청구됩니다.</translation>
    </message>
</context>
<context>
    <name>EmailDraft</name>
    <message>
        <source>No e-mail was prepared: the address or the subject holds a line break. Please correct the e-mail address.</source>
        <translation>전자 메일을 준비하지 않았습니다: 주소 또는 제목에 줄 바꿈이 있습니다. 전자 메일 주소를 고치십시오.</translation>
    </message>
    <message>
        <source>No mail program opened the e-mail. Its draft, with the PDF attached, was written to %1: open it with your mail program.</source>
        <translation>메일 프로그램이 이메일을 열지 않았습니다. PDF가 첨부된 초안은 %1에 저장되었습니다. 메일 프로그램으로 여십시오.</translation>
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
        <translation>이 메시지를 다시 표시하지 않음      </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ExpenseManagement</name>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>경비 관리</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>새로 추가...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>편집...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>검색 숨기기/표시</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Expense Date   </source>
        <translation>경비 날짜   </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 표시</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>경비</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>데이터 표 정렬 사용</translation>
    </message>
    <message>
        <source>Dated</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>금액</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Delete Expense</source>
        <translation>경비 삭제</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected expense(s)?</source>
        <translation>선택한 경비 %1건을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 of %2 selected expense(s) could not be deleted.</source>
        <translation>선택한 경비 %2건 중 %1건을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>EXPENSES REPORT</source>
        <translation>경비 보고서</translation>
    </message>
</context>
<context>
    <name>ExpenseStore</name>
    <message>
        <source>An expense can not be negative: enter the amount spent, 0 or more.</source>
        <translation>지출은 음수일 수 없습니다: 지출한 금액을 0 이상으로 입력하십시오.</translation>
    </message>
    <message>
        <source>An expense must be below %1.</source>
        <translation>지출은 %1보다 작아야 합니다.</translation>
    </message>
</context>
<context>
    <name>GeneralPage</name>
    <message>
        <source>Regional Settings</source>
        <translation>지역 설정</translation>
    </message>
    <message>
        <source>Date Format</source>
        <translation>날짜 형식</translation>
    </message>
    <message>
        <source>Time Format</source>
        <translation>시간 형식</translation>
    </message>
    <message>
        <source>User Interface Language</source>
        <translation>사용자 인터페이스 언어</translation>
    </message>
    <message>
        <source>Data Delimiter for Import and Export</source>
        <translation>가져오기 및 내보내기용 데이터 구분 기호</translation>
    </message>
    <message>
        <source>CSV File Data Delimiter</source>
        <translation>CSV 파일 데이터 구분 기호</translation>
    </message>
    <message>
        <source>Scaling (Size of text and other user interface items)</source>
        <translation>배율(텍스트 및 기타 사용자 인터페이스 요소의 크기)</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>Display Theme</source>
        <translation>표시 테마</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>어두운 테마</translation>
    </message>
    <message>
        <source>Light Theme</source>
        <translation>밝은 테마</translation>
    </message>
    <message>
        <source>No Theme</source>
        <translation>테마 없음</translation>
    </message>
    <message>
        <source>Sub Items Mode</source>
        <translation>하위 품목 모드</translation>
    </message>
    <message>
        <source>Enable this option if you want to sell and manage sub quantities. This mode is useful if you want to sell in denominations. For example 500g out of pack of 1000g, or one bottle out of a pack of six bottles.</source>
        <translation>하위 수량을 판매하고 관리하려면 이 옵션을 사용하세요. 이 모드는 소분 판매에 유용합니다. 예를 들어 1000g 팩에서 500g, 또는 6병 팩에서 한 병을 판매하는 경우입니다.</translation>
    </message>
    <message>
        <source>Enable Sub Items Mode     </source>
        <translation>하위 품목 모드 사용     </translation>
    </message>
    <message>
        <source> What is this? </source>
        <translation> 이것은 무엇입니까? </translation>
    </message>
    <message>
        <source>Auto Complete Search</source>
        <translation>검색 자동 완성</translation>
    </message>
    <message>
        <source>Matches start with the search term</source>
        <translation>검색어로 시작하는 항목과 일치</translation>
    </message>
    <message>
        <source>Matches contain the search term</source>
        <translation>검색어를 포함하는 항목과 일치</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>쉼표</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>세미콜론</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24시간</translation>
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
        <translation>언어 변경</translation>
    </message>
    <message>
        <source>Language setting has been changed.  In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>언어 설정이 변경되었습니다. 변경 사항을 적용하기 위해 Tillvane이 지금 다시 시작됩니다. 자동으로 다시 시작하려면 예, 나중에 직접 다시 시작하려면 아니요를 누르세요.</translation>
    </message>
    <message>
        <source>Scaling</source>
        <translation>배율</translation>
    </message>
    <message>
        <source>Scaling mode has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>배율 모드가 변경되었습니다. 변경 사항을 적용하기 위해 Tillvane이 지금 다시 시작됩니다. 자동으로 다시 시작하려면 예, 나중에 직접 다시 시작하려면 아니요를 누르세요.</translation>
    </message>
    <message>
        <source>Scaling factor has been changed. In order for the changes to take effect, Tillvane will restart now. Press Yes for auto restart, or No to restart manually later.</source>
        <translation>배율이 변경되었습니다. 변경 사항을 적용하기 위해 Tillvane이 지금 다시 시작됩니다. 자동으로 다시 시작하려면 예, 나중에 직접 다시 시작하려면 아니요를 누르세요.</translation>
    </message>
    <message>
        <source>Sub Items Help</source>
        <translation>하위 품목 도움말</translation>
    </message>
    <message>
        <source>&lt;p&gt;This mode is useful when you need to have fine control over the product quantities being sold. Enable this mode if you want to sell sub quantities.&lt;/p&gt; &lt;p&gt;For example, if you are adding pack of 12 bottles of coke as a product, and want to sell both individual bottles and pack of 12 bottles. If this mode is  enabled, the price for one bottle will be calculated automatically, and system will allow you to enter amount of bottles as sub quantity. &lt;/p&gt; &lt;p&gt;Another example would be selling items which require price calculation from weight. For example you can add the  price of 1Kg of sugar in the system. If this mode is enabled then price of sugar in grams will be calculated  automatically by the system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;이 모드는 판매되는 상품 수량을 세밀하게 관리해야 할 때 유용합니다. 하위 수량으로 판매하려면 이 모드를 사용하세요.&lt;/p&gt; &lt;p&gt;예를 들어 콜라 12병들이 팩을 상품으로 추가하고 낱병과 12병 팩을 모두 판매하려는 경우입니다. 이 모드를 사용하면 한 병의 가격이 자동으로 계산되고 병 수를 하위 수량으로 입력할 수 있습니다. &lt;/p&gt; &lt;p&gt;또 다른 예는 무게로 가격을 계산해야 하는 품목의 판매입니다. 예를 들어 설탕 1Kg의 가격을 시스템에 추가할 수 있습니다. 이 모드를 사용하면 시스템이 그램 단위의 설탕 가격을 자동으로 계산합니다.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>HomeScreen</name>
    <message>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current User&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_USER&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;현재 사용자&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Company Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;COMPANY_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;회사명&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Store ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;STORE_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;매장 ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Currency Symbol&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENCY_SYMBOL&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;통화 기호&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Sales Tax Name&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;SALES_TAX_NAME&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;판매세 이름&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Terminal ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TERMINAL_ID&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;단말기 ID&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Inventory Overview</source>
        <translation>재고 개요</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Vendors&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_VENDORS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;총 공급업체 수&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Products&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PRODUCTS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;총 상품 수&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Inventory Items&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_INVENTORY_ITEMS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;총 재고 품목 수&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Purchased Inventory Value&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;PURCHASED_INVENTORY&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;매입 재고 금액&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Customers&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_CUSTOMERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;총 고객 수&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Total Purchase Orders&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;TOTAL_PURCHASE_ORDERS&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;총 발주서 수&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sales Overview</source>
        <translation>매출 개요</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Current Day Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;CURRENT_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;오늘 매출&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Yesterday Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;YESTERDAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;어제 매출&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;Last 7 Days Sales&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;LAST_7_DAY_SALES&quot;&gt;&lt;span style=&quot; text-decoration: none; color:#3a66dd;&quot;&gt;최근 7일 매출&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Quick Access</source>
        <translation>빠른 실행</translation>
    </message>
    <message>
        <source>Add Products</source>
        <translation>상품 추가</translation>
    </message>
    <message>
        <source>Add Inventory</source>
        <translation>재고 추가</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>공급업체</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>고객</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>NOT SET</source>
        <translation>설정 안 됨</translation>
    </message>
    <message>
        <source>NOT AVAILABLE</source>
        <translation>사용할 수 없음</translation>
    </message>
    <message>
        <source>Module Permission</source>
        <translation>모듈 권한</translation>
    </message>
    <message>
        <source>You are not allowed to access system reports. Please contact ADMINISTRATOR user of Tillvane and request reports management permissions.</source>
        <translation>시스템 보고서에 접근할 권한이 없습니다. Tillvane의 관리자(ADMINISTRATOR) 사용자에게 문의하여 보고서 관리 권한을 요청하십시오.</translation>
    </message>
</context>
<context>
    <name>InventoryExportOptions</name>
    <message>
        <source>Inventory Export Options</source>
        <translation>재고 내보내기 옵션</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without tax</source>
        <translation>매입가와 판매가를 세금 포함 또는 미포함으로 내보낼지 지정하세요</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>매입가</translation>
    </message>
    <message>
        <source>With Tax</source>
        <translation>세금 포함</translation>
    </message>
    <message>
        <source>Without Tax</source>
        <translation>세금 미포함</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>판매가</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please specify whether you want to export purchase and sale prices with or without %1</source>
        <translation>매입가와 판매가를 %1 포함 또는 미포함으로 내보낼지 지정하세요</translation>
    </message>
    <message>
        <source>With %1</source>
        <translation>%1 포함</translation>
    </message>
    <message>
        <source>Without %1</source>
        <translation>%1 미포함</translation>
    </message>
</context>
<context>
    <name>InventoryImporter</name>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>PRODUCTS, INVENTORY OR STOCK IMPORT AND UPDATE</source>
        <translation>상품, 재고 가져오기 및 업데이트</translation>
    </message>
    <message>
        <source>STEP 1                  </source>
        <translation>1단계                  </translation>
    </message>
    <message>
        <source>Generate CSV (Comma Separated) template, or sample file by clicking on following buttons.</source>
        <translation>다음 버튼을 클릭하여 CSV(쉼표로 구분) 템플릿 또는 샘플 파일을 생성하세요.</translation>
    </message>
    <message>
        <source>Generate Sample Import CSV File</source>
        <translation>샘플 가져오기 CSV 파일 생성</translation>
    </message>
    <message>
        <source>Generate Import/Update Template</source>
        <translation>가져오기/업데이트 템플릿 생성</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>STEP 2</source>
        <translation>2단계</translation>
    </message>
    <message>
        <source>Open the generated file template from STEP 1 in Excel, or some other program of your choice. Fill in the information, and save it as CSV file (plain text file without any formatting). You should be able to open this file in notepad or some other text editor as well. Please note that only two columns are required - category and product name. Please complete other information according to your requirements. If the products and stocks already exists with the product code and stock code provided, these will be updated. Otherwise new products and stocks will be added.</source>
        <translation>1단계에서 생성한 파일 템플릿을 Excel 또는 원하는 다른 프로그램에서 여세요. 정보를 입력하고 CSV 파일(서식 없는 일반 텍스트 파일)로 저장하세요. 이 파일은 메모장이나 다른 텍스트 편집기에서도 열 수 있어야 합니다. 필수 열은 분류와 상품명 두 가지뿐입니다. 나머지 정보는 필요에 따라 입력하세요. 입력한 상품 코드와 재고 코드의 상품과 재고가 이미 있으면 업데이트되고, 그렇지 않으면 새 상품과 재고가 추가됩니다.</translation>
    </message>
    <message>
        <source>STEP 3</source>
        <translation>3단계</translation>
    </message>
    <message>
        <source>Open the saved file in STEP 2 by clicking on import button. All the data will added or updated</source>
        <translation>가져오기 버튼을 클릭하여 2단계에서 저장한 파일을 여세요. 모든 데이터가 추가되거나 업데이트됩니다</translation>
    </message>
    <message>
        <source>Import CSV File</source>
        <translation>CSV 파일 가져오기</translation>
    </message>
    <message>
        <source>Open CSV Delimiter Settings</source>
        <translation>CSV 구분 기호 설정 열기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Import File Format</source>
        <translation>가져오기 파일 형식</translation>
    </message>
    <message>
        <source>&lt;p&gt;This utility is for importing existing data in spread sheet in the &lt;b&gt;CSV&lt;/b&gt; format, and updating products and inventory data.&lt;/p&gt;&lt;p&gt;Please enter the data in file according to your requirements and whatever is available. Only two fields are required, &lt;b&gt;category&lt;/b&gt; and &lt;b&gt;product name&lt;/b&gt;. If no product code is provided, a new product code will be assigned to product automatically, same is the case for stock code. If no stock code is provided a new code will be generated and assigned to stock. If the code is provided (both for product and stock), and the code already exists in the system, system will update the existing product and stock data.&lt;/p&gt;&lt;p&gt;For the sales and purchase prices two columns are provided. One column is for &lt;b&gt;including %1&lt;/b&gt; prices and the other &lt;b&gt;with %1&lt;/b&gt; prices. You do not need to fill both columns. Fill the column with prices either with %1 or without %1, whichever is available and suits your requirements and leave the other column empty.&lt;/p&gt;&lt;p&gt;For &lt;b&gt;service item&lt;/b&gt; column, enter y, or n and same is the case for &lt;b&gt;print unit name&lt;/b&gt; column if you want to print the unit name of the product on receipts.&lt;/p&gt;&lt;p&gt;System will fill other information with the default values. You can also generate a sample CSV file with some data and experiment with the import utility.&lt;/p&gt;</source>
        <translation>&lt;p&gt;이 유틸리티는 &lt;b&gt;CSV&lt;/b&gt; 형식의 스프레드시트에 있는 기존 데이터를 가져와 상품 및 재고 데이터를 업데이트하기 위한 것입니다.&lt;/p&gt;&lt;p&gt;요구 사항과 보유한 정보에 따라 파일에 데이터를 입력하세요. 필수 필드는 &lt;b&gt;분류&lt;/b&gt;와 &lt;b&gt;상품명&lt;/b&gt; 두 가지뿐입니다. 상품 코드를 입력하지 않으면 새 상품 코드가 자동으로 지정되며, 재고 코드도 마찬가지입니다. 재고 코드를 입력하지 않으면 새 코드가 생성되어 재고에 지정됩니다. 코드를 입력했고(상품 및 재고 모두) 그 코드가 시스템에 이미 있으면 시스템이 기존 상품 및 재고 데이터를 업데이트합니다.&lt;/p&gt;&lt;p&gt;판매가와 매입가에는 두 개의 열이 있습니다. 하나는 &lt;b&gt;%1 포함&lt;/b&gt; 가격용이고 다른 하나는 &lt;b&gt;%1 적용&lt;/b&gt; 가격용입니다. 두 열을 모두 채울 필요는 없습니다. %1 포함 또는 %1 미포함 가격 중 보유하고 있고 요구에 맞는 열을 채우고 다른 열은 비워 두세요.&lt;/p&gt;&lt;p&gt;&lt;b&gt;서비스 품목&lt;/b&gt; 열에는 y 또는 n을 입력하세요. 영수증에 상품의 단위 이름을 인쇄하려면 &lt;b&gt;단위 이름 인쇄&lt;/b&gt; 열도 마찬가지입니다.&lt;/p&gt;&lt;p&gt;시스템이 나머지 정보를 기본값으로 채웁니다. 데이터가 포함된 샘플 CSV 파일을 생성하여 가져오기 유틸리티를 시험해 볼 수도 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Import Inventory</source>
        <translation>재고 가져오기</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>데이터 파일 (*.txt *.csv)</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2</source>
        <translation>파일 %1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>가져오기를 시작했습니다. 잠시 기다려 주세요...   </translation>
    </message>
    <message>
        <source>&lt;p&gt;A barcode scanner at the till reads the &lt;b&gt;stock code&lt;/b&gt;: put the barcode printed on the goods (their EAN or UPC) in the &lt;b&gt;stock code&lt;/b&gt; column. A product code scanned at the till finds no item.&lt;/p&gt;</source>
        <translation>&lt;p&gt;계산대의 바코드 스캐너는 &lt;b&gt;재고 코드&lt;/b&gt;를 읽습니다. 상품에 인쇄된 바코드(EAN 또는 UPC)를 &lt;b&gt;재고 코드&lt;/b&gt; 열에 넣으십시오. 계산대에서 스캔한 제품 코드로는 품목을 찾지 못합니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Numbers are written as the export writes them: with &lt;b&gt;%1&lt;/b&gt; as the decimal mark and no thousands marks, for example &lt;b&gt;%2&lt;/b&gt;. A line with a number in any other form is refused and listed in the log. A value that holds the delimiter, a quote or a line break is put between double quotes, a quote inside it doubled.&lt;/p&gt;</source>
        <translation>&lt;p&gt;숫자는 내보내기에서 쓰는 방식대로 씁니다: 소수점으로 &lt;b&gt;%1&lt;/b&gt;을(를) 쓰고 천 단위 구분 기호는 쓰지 않습니다. 예: &lt;b&gt;%2&lt;/b&gt;. 다른 형식의 숫자가 있는 줄은 거부되고 로그에 기록됩니다. 구분 기호, 따옴표 또는 줄 바꿈이 들어 있는 값은 큰따옴표로 묶고, 그 안의 따옴표는 두 번 씁니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;CSV file stands for &lt;b&gt;comma separate values&lt;/b&gt;, and normally comma(,) acts as data delimiter. In Tillvane you can choose comma(,) or semicolon (;) or (Tab) character as  data delimiters. This can be changed from Settings dialog under general settings. &lt;/p&gt; &lt;p&gt;According to your current settings your delimiter is set to &lt;b&gt;%1&lt;/b&gt; . This means your import file should have values separated by &lt;b&gt;%2&lt;/b&gt; delimiter.&lt;/p&gt; &lt;p&gt;Number of columns in the CSV file depend on whether you have selected &lt;b&gt;Sub Items Mode&lt;/b&gt; under general settings page of Settings dialog. According to your current selection, there  should be &lt;b&gt;%3&lt;/b&gt; columns in the CSV file; a file of %4 columns, written by a till with the other setting, is read too. Please make sure your import file conforms to these rules, otherwise the lines that do not are refused and listed in the log. &lt;/p&gt;</source>
        <translation>&lt;p&gt;CSV 파일은 &lt;b&gt;쉼표로 구분된 값&lt;/b&gt;을 뜻하며, 보통 쉼표(,)가 데이터 구분 기호 역할을 합니다. Tillvane에서는 쉼표(,), 세미콜론(;), (Tab) 문자 중에서 데이터 구분 기호를 선택할 수 있습니다. 이는 설정 대화 상자의 일반 설정에서 변경할 수 있습니다. &lt;/p&gt; &lt;p&gt;현재 설정에 따르면 구분 기호는 &lt;b&gt;%1&lt;/b&gt;입니다. 즉, 가져올 파일의 값은 &lt;b&gt;%2&lt;/b&gt; 구분 기호로 구분되어야 합니다.&lt;/p&gt; &lt;p&gt;CSV 파일의 열 수는 설정 대화 상자의 일반 설정 페이지에서 &lt;b&gt;하위 품목 모드&lt;/b&gt;를 선택했는지에 따라 달라집니다. 현재 선택에 따르면 CSV 파일에는 &lt;b&gt;%3&lt;/b&gt;개의 열이 있어야 합니다. 다른 설정의 계산대에서 쓴 %4개 열의 파일도 읽습니다. 가져올 파일이 이 규칙을 따르는지 확인하세요. 그렇지 않으면 규칙을 따르지 않는 줄은 거부되고 로그에 기록됩니다. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>InventoryManagement</name>
    <message>
        <source>Manage Inventory</source>
        <translation>재고 관리</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>재고 관리</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>검색 숨기기/표시</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>상품명</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>재고 코드</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>상품 코드</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>공급업체</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>로트 번호</translation>
    </message>
    <message>
        <source>Expiry Date    </source>
        <translation>유효 기한    </translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 표시</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>재고</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>데이터 표 정렬 사용</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>사진 표시</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>새로 추가...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>편집...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Move...</source>
        <translation>이동...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>  Generate Barcodes  </source>
        <translation>  바코드 생성  </translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>상품</translation>
    </message>
    <message>
        <source>Expiry</source>
        <translation>유효 기한</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>보관 위치</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>하위 수량</translation>
    </message>
    <message>
        <source>Purchase Unit Cost</source>
        <translation>매입 단가</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>%1 미포함 판매가</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>판매가</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>할인</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>재주문 기준량</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>재주문 수량</translation>
    </message>
    <message>
        <source>SELECT ANY ROW AND DOUBLE CLICK OR PRESS SELECT BUTTON.</source>
        <translation>행을 선택하고 두 번 클릭하거나 선택 버튼을 누르세요.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>품목 편집</translation>
    </message>
    <message>
        <source>No item selected. Please select from the above table</source>
        <translation>선택한 품목이 없습니다. 위 표에서 선택하세요</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>품목 삭제</translation>
    </message>
    <message>
        <source>Delete Inventory Item</source>
        <translation>재고 품목 삭제</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected stock item(s)?</source>
        <translation>선택한 재고 품목 %1개를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 of the selected stock item(s) could not be deleted.</source>
        <translation>선택한 재고 품목 중 %1개를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>NOT FOUND</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>열 숨기기/표시</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;열 숨기기/표시&lt;/b&gt; 표 영역의 아무 곳에서나 마우스 오른쪽 버튼을 클릭하면 상황에 맞는 메뉴가 표시됩니다. 이 메뉴를 사용하면 열을 쉽게 숨기거나 표시하여 더 잘 볼 수 있습니다&lt;/p&gt;</translation>
    </message>
    <message>
        <source>INVENTORY REPORT</source>
        <translation>재고 보고서</translation>
    </message>
    <message>
        <source>SEARCH STOCK</source>
        <translation>재고 검색</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>%1 must be a whole number from %2 to %3.</source>
        <translation>%1은(는) %2에서 %3 사이의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>%1 must be a whole number of %2 or more.</source>
        <translation>%1은(는) %2 이상의 정수여야 합니다.</translation>
    </message>
    <message>
        <source>The labels do not fit across the page: %1 columns of %2 pixels need %3 pixels, the page is %4 pixels wide.</source>
        <translation>라벨이 페이지 가로에 맞지 않습니다: %2픽셀 열 %1개에 %3픽셀이 필요하지만 페이지 너비는 %4픽셀입니다.</translation>
    </message>
    <message>
        <source>The labels do not fit down the page: %1 rows of %2 pixels need %3 pixels, the page is %4 pixels high.</source>
        <translation>라벨이 페이지 세로에 맞지 않습니다: %2픽셀 행 %1개에 %3픽셀이 필요하지만 페이지 높이는 %4픽셀입니다.</translation>
    </message>
    <message>
        <source>Barcode Width</source>
        <translation>바코드 너비</translation>
    </message>
    <message>
        <source>Barcode Height</source>
        <translation>바코드 높이</translation>
    </message>
    <message>
        <source>Barcode Spacing</source>
        <translation>바코드 간격</translation>
    </message>
    <message>
        <source>Font Size</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>Quantity per Code</source>
        <translation>코드당 수량</translation>
    </message>
    <message>
        <source>Rows per Page</source>
        <translation>페이지당 행 수</translation>
    </message>
    <message>
        <source>Columns per Page</source>
        <translation>페이지당 열 수</translation>
    </message>
    <message>
        <source>%1 codes of %2 labels each make %3 labels; at most %4 can be printed at once.</source>
        <translation>코드 %1개 × 각 %2장 = 라벨 %3장입니다. 한 번에 최대 %4장까지 인쇄할 수 있습니다.</translation>
    </message>
    <message>
        <source>Barcode Height must be more than %1 to leave room for the symbol under the name and price lines.</source>
        <translation>이름과 가격 줄 아래에 심볼 공간을 두려면 바코드 높이가 %1보다 커야 합니다.</translation>
    </message>
</context>
<context>
    <name>ListScreen</name>
    <message>
        <source>Hide and Show Columns...</source>
        <translation>열 숨기기 및 표시...</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>표시할 모든 열 이름을 선택하세요</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>열 숨기기/표시</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>사진 표시</translation>
    </message>
</context>
<context>
    <name>LoginDialog</name>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>MySQL Server</source>
        <translation>MySQL 서버</translation>
    </message>
    <message>
        <source>Connection Settings...</source>
        <translation>연결 설정...</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Enter user name</source>
        <translation>사용자 이름 입력</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Enter password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;Forgot Password?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;FORGOT_PASSWORD&quot;&gt;&lt;span style=&quot; text-decoration: underline; color:#55aaff;&quot;&gt;비밀번호를 잊으셨나요?&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Change Main Inventory Database...</source>
        <translation>기본 재고 데이터베이스 변경...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>도움말...</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the main inventory database which is currently active by pressing the button on left. Inventory database is the main database against which your login credentials will be verified. On pressing the button on left, another dialog will be displayed. You will be able to select other existing Tillvane inventory database located on your database server on your local PC, other PC on network, or even in the cloud..&lt;/p&gt;</source>
        <translation>&lt;p&gt;왼쪽 버튼을 눌러 현재 사용 중인 기본 재고 데이터베이스를 변경할 수 있습니다. 재고 데이터베이스는 로그인 정보를 확인하는 기본 데이터베이스입니다. 왼쪽 버튼을 누르면 다른 대화 상자가 표시되며, 로컬 PC, 네트워크의 다른 PC 또는 클라우드에 있는 데이터베이스 서버의 다른 기존 Tillvane 재고 데이터베이스를 선택할 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Password Recovery</source>
        <translation>비밀번호 복구</translation>
    </message>
    <message>
        <source>Enter your username</source>
        <translation>사용자 이름을 입력하세요</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>This user does not exist in the system.</source>
        <translation>이 사용자는 시스템에 없습니다.</translation>
    </message>
    <message>
        <source>Please contact ADMINISTRATOR user of Tillvane for resetting your password. Only ADMINISTRATOR user has privileges to change or reset user&apos;s password.</source>
        <translation>비밀번호를 재설정하려면 Tillvane의 ADMINISTRATOR 사용자에게 문의하세요. 사용자 비밀번호를 변경하거나 재설정할 권한은 ADMINISTRATOR 사용자에게만 있습니다.</translation>
    </message>
    <message>
        <source>You will asked to answer the security questions which you set at the time of user creation. On successful verification, you will be logged into the system.</source>
        <translation>사용자를 만들 때 설정한 보안 질문에 답하라는 메시지가 표시됩니다. 확인에 성공하면 시스템에 로그인됩니다.</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Please enter valid User Name or Password</source>
        <translation>올바른 사용자 이름 또는 비밀번호를 입력하십시오</translation>
    </message>
    <message>
        <source>Login failed. Please try again</source>
        <translation>로그인에 실패했습니다. 다시 시도하십시오</translation>
    </message>
    <message>
        <source>The users can not be read from the inventory database. Please check the database server</source>
        <translation>재고 데이터베이스에서 사용자를 읽을 수 없습니다. 데이터베이스 서버를 확인하십시오</translation>
    </message>
    <message>
        <source>Set Administrator Password...</source>
        <translation>관리자 암호 설정...</translation>
    </message>
    <message>
        <source>Set Administrator Password</source>
        <translation>관리자 암호 설정</translation>
    </message>
    <message>
        <source>The ADMINISTRATOR user&apos;s login name, and the new password twice.</source>
        <translation>ADMINISTRATOR 사용자의 로그인 이름과 새 암호 두 번.</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>로그인 이름</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Setting an ADMINISTRATOR user&apos;s password needs a login to the database server that may write the inventory database.</source>
        <translation>ADMINISTRATOR 사용자의 암호를 설정하려면 재고 데이터베이스에 쓸 수 있는 데이터베이스 서버 로그인이 필요합니다.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>입력된 데이터가 없습니다. 올바른 데이터를 입력하세요.</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>비밀번호가 &apos;비밀번호 확인&apos;과 일치하지 않습니다. 값을 다시 확인하세요.</translation>
    </message>
    <message>
        <source>The new password is set. Please log in with it.</source>
        <translation>새 암호가 설정되었습니다. 이 암호로 로그인하십시오.</translation>
    </message>
    <message>
        <source>The inventory database has no ADMINISTRATOR user of this login name. Nothing was changed.</source>
        <translation>재고 데이터베이스에 이 로그인 이름의 ADMINISTRATOR 사용자가 없습니다. 아무것도 바뀌지 않았습니다.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database. Nothing was changed.</source>
        <translation>이 데이터베이스 서버 로그인은 재고 데이터베이스에 쓸 수 없습니다. 아무것도 바뀌지 않았습니다.</translation>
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
        <translation>사용자(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Products</source>
        <translation>상품(&amp;P)</translation>
    </message>
    <message>
        <source>P&amp;urchase</source>
        <translation>구매(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Sales</source>
        <translation>매출(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>재고(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Expenses</source>
        <translation>경비(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Reports</source>
        <translation>보고서(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>도구(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>보기(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>Main Tool Bar</source>
        <translation>기본 도구 모음</translation>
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
        <translation>도구</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>재고</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>상품</translation>
    </message>
    <message>
        <source>Purchase</source>
        <translation>구매</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>경비</translation>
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
        <translation>탐색기</translation>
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
        <translation>POS</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>상품 관리</translation>
    </message>
    <message>
        <source>Inventory Management</source>
        <translation>재고 관리</translation>
    </message>
    <message>
        <source>Purchase Management</source>
        <translation>구매 관리</translation>
    </message>
    <message>
        <source>Sales Management</source>
        <translation>매출 관리</translation>
    </message>
    <message>
        <source>Expense Management</source>
        <translation>경비 관리</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>보고서</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : OFF</source>
        <translation>재고 데이터베이스

상태 : 꺼짐</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : OFF</source>
        <translation>매출 데이터베이스

상태 : 꺼짐</translation>
    </message>
    <message>
        <source>&amp;Login...</source>
        <translation>로그인(&amp;L)...</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>L&amp;ogout</source>
        <translation>로그아웃(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <translation>홈(&amp;H)</translation>
    </message>
    <message>
        <source>Manage &amp;Users...</source>
        <translation>사용자 관리(&amp;U)...</translation>
    </message>
    <message>
        <source>Manage &amp;Roles...</source>
        <translation>역할 관리(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Launch POS...</source>
        <translation>POS 실행(&amp;L)...</translation>
    </message>
    <message>
        <source>Launch POS</source>
        <translation>POS 실행</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>종료(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Manage Products</source>
        <translation>상품 관리(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Product...</source>
        <translation>새 상품 추가(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Manage Purchase</source>
        <translation>구매 관리(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Purchase Order</source>
        <translation>새 발주서 추가(&amp;A)</translation>
    </message>
    <message>
        <source>Manage Sales</source>
        <translation>매출 관리</translation>
    </message>
    <message>
        <source>&amp;Manage Inventory</source>
        <translation>재고 관리(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Add New Batch...</source>
        <translation>새 로트 추가(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Import Inventory...</source>
        <translation>재고 가져오기(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Export Inventory...</source>
        <translation>재고 내보내기(&amp;E)...</translation>
    </message>
    <message>
        <source>Manage &amp;Expenses...</source>
        <translation>경비 관리(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Add Expense</source>
        <translation>경비 추가(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Reports Management</source>
        <translation>보고서 관리(&amp;R)</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>바코드 생성기</translation>
    </message>
    <message>
        <source>Manage &amp;Categories...</source>
        <translation>분류 관리(&amp;C)...</translation>
    </message>
    <message>
        <source>Manage &amp;Vendors...</source>
        <translation>공급업체 관리(&amp;V)...</translation>
    </message>
    <message>
        <source>Manage Cus&amp;tomers...</source>
        <translation>고객 관리(&amp;T)...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>설정(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;Backup...</source>
        <translation>백업(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Databases...</source>
        <translation>데이터베이스(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;MySQL Server...</source>
        <translation>MySQL 서버(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Quick Pay Settings...</source>
        <translation>빠른 결제 설정(&amp;Q)...</translation>
    </message>
    <message>
        <source>&amp;Hide Navigator</source>
        <translation>탐색기 숨기기(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Show Navigator</source>
        <translation>탐색기 표시(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Light Theme</source>
        <translation>밝은 테마(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Dark Theme</source>
        <translation>어두운 테마(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;No Theme</source>
        <translation>테마 없음(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Support...</source>
        <translation>지원(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;User Manual...</source>
        <translation>사용자 설명서(&amp;U)...</translation>
    </message>
    <message>
        <source>&amp;Tutorials...</source>
        <translation>튜토리얼(&amp;T)...</translation>
    </message>
    <message>
        <source>About &amp;Tillvane...</source>
        <translation>Tillvane 정보(&amp;T)...</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Initializing settings...</source>
        <translation>설정 초기화 중...</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>로그인/로그아웃</translation>
    </message>
    <message>
        <source>No Inventory Database Active. Please Create a new database, or select already existing database from &quot;Databases&quot; option</source>
        <translation>사용 중인 재고 데이터베이스가 없습니다. 새 데이터베이스를 만들거나 &quot;데이터베이스&quot; 옵션에서 기존 데이터베이스를 선택하세요</translation>
    </message>
    <message>
        <source>&lt;p&gt;Login is disabled at the moment as no &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user exists. Please add &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; user from the &lt;b&gt;Users&lt;/b&gt; dialog to enable this function.</source>
        <translation>&lt;p&gt;&lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; 사용자가 없어 현재 로그인이 비활성화되어 있습니다. 이 기능을 사용하려면 &lt;b&gt;사용자&lt;/b&gt; 대화 상자에서 &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; 사용자를 추가하세요.</translation>
    </message>
    <message>
        <source>Inventory Database

STATUS : ON</source>
        <translation>재고 데이터베이스

상태 : 켜짐</translation>
    </message>
    <message>
        <source>Sales Database

STATUS : ON</source>
        <translation>매출 데이터베이스

상태 : 켜짐</translation>
    </message>
    <message>
        <source>Change &amp;Database...</source>
        <translation>데이터베이스 변경(&amp;D)...</translation>
    </message>
    <message>
        <source>Choose another inventory database with the database server&apos;s login</source>
        <translation>데이터베이스 서버 로그인으로 다른 재고 데이터베이스 선택</translation>
    </message>
    <message>
        <source>The settings of this computer start afresh, but the database server holds the databases of a shop. The first start&apos;s settings need a login to the database server; without it, please log in as a user of the shop.</source>
        <translation>이 컴퓨터의 설정은 처음부터 시작하지만 데이터베이스 서버에는 매장의 데이터베이스가 있습니다. 첫 시작 설정에는 데이터베이스 서버 로그인이 필요합니다. 없으면 매장 사용자로 로그인하십시오.</translation>
    </message>
    <message>
        <source>First Start</source>
        <translation>첫 시작</translation>
    </message>
    <message>
        <source>Welcome to Tillvane Network. This is its first start on this computer.

The settings open now at the database server&apos;s page: enter the server&apos;s address and login (Server Connection...), then create or choose the inventory and sales databases (Manage Databases...). The other settings can wait.

After that, the program asks for its first ADMINISTRATOR user, who then logs in.</source>
        <translation>Tillvane Network에 오신 것을 환영합니다. 이 컴퓨터에서의 첫 시작입니다.

설정이 지금 데이터베이스 서버 페이지에서 열립니다: 서버 주소와 로그인을 입력하고(서버 연결...), 재고 및 판매 데이터베이스를 만들거나 선택하십시오(데이터베이스 관리...). 나머지 설정은 나중에 해도 됩니다.

그 후 프로그램이 첫 ADMINISTRATOR 사용자를 요청하고, 그 사용자가 로그인합니다.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server at %1, port %2 can not be reached. Please make sure it is running, or correct the connection settings.</source>
        <translation>이 컴퓨터에 선택된 재고 데이터베이스가 없고 데이터베이스 서버 %1, 포트 %2에 연결할 수 없습니다. 서버가 실행 중인지 확인하거나 연결 설정을 고치십시오.</translation>
    </message>
    <message>
        <source>No inventory database is chosen on this computer, and the database server holds the databases of a shop. Please choose the inventory database with the database server&apos;s login.</source>
        <translation>이 컴퓨터에 선택된 재고 데이터베이스가 없고 데이터베이스 서버에는 매장의 데이터베이스가 있습니다. 데이터베이스 서버 로그인으로 재고 데이터베이스를 선택하십시오.</translation>
    </message>
    <message>
        <source>This inventory database has just got its first ADMINISTRATOR user: the program opens after that ADMINISTRATOR has logged in once.</source>
        <translation>이 재고 데이터베이스에 방금 첫 ADMINISTRATOR 사용자가 생겼습니다: 그 ADMINISTRATOR가 한 번 로그인한 뒤에 프로그램이 열립니다.</translation>
    </message>
    <message>
        <source>The inventory database %1 has no ADMINISTRATOR user, but it holds a shop&apos;s data or the database server holds other inventory databases. Making its first ADMINISTRATOR user needs a login to the database server that may write it; &quot;Change Database...&quot; in the User menu chooses another one.</source>
        <translation>재고 데이터베이스 %1에 ADMINISTRATOR 사용자가 없지만 상점의 데이터가 있거나 데이터베이스 서버에 다른 재고 데이터베이스가 있습니다. 첫 ADMINISTRATOR 사용자를 만들려면 그 데이터베이스에 쓸 수 있는 데이터베이스 서버 로그인이 필요합니다. 사용자 메뉴의 &quot;데이터베이스 변경...&quot;으로 다른 것을 선택할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>ManageCategories</name>
    <message>
        <source>Manage Categories</source>
        <translation>분류 관리</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>업데이트(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>인쇄(&amp;P)</translation>
    </message>
    <message>
        <source>Alt+P</source>
        <translation>Alt+P</translation>
    </message>
    <message>
        <source>&amp;Save As PDF</source>
        <translation>PDF로 저장(&amp;S)</translation>
    </message>
    <message>
        <source>Alt+S</source>
        <translation>Alt+S</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>내보내기(&amp;E)</translation>
    </message>
    <message>
        <source>Alt+E</source>
        <translation>Alt+E</translation>
    </message>
    <message>
        <source>Product Categories</source>
        <translation>상품 분류</translation>
    </message>
    <message>
        <source>Expense Categories</source>
        <translation>경비 분류</translation>
    </message>
    <message>
        <source>PRODUCT CATEGORIES</source>
        <translation>상품 분류</translation>
    </message>
    <message>
        <source>EXPENSE CATEGORIES</source>
        <translation>경비 분류</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Category could not be added.</source>
        <translation>분류를 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Category could not be renamed.</source>
        <translation>분류 이름을 바꿀 수 없습니다.</translation>
    </message>
    <message>
        <source>Category could not be deleted.</source>
        <translation>분류를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Category can not be deleted because records exist for this category in the system</source>
        <translation>이 분류에 대한 기록이 시스템에 있어 분류를 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>Category already exists in the system</source>
        <translation>분류가 이미 시스템에 있습니다</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1이(가) 너무 깁니다: 최대 %2자입니다.</translation>
    </message>
</context>
<context>
    <name>ManageCustomers</name>
    <message>
        <source>Manage Customers</source>
        <translation>고객 관리</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>이름, 주소, 이메일 또는 연락처로 필터</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>결과 필터</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>데이터 표 정렬 사용</translation>
    </message>
    <message>
        <source>QFrame{border: none;}</source>
        <translation>QFrame{border: none;}</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>The name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>The address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>The e-mail</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>The contact number</source>
        <translation>연락처 번호</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) could not be imported.</source>
        <translation>
            <numerusform>%n개 행을 가져올 수 없습니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON A ROW OR USE SELECT BUTTON TO SELECT</source>
        <translation>행을 두 번 클릭하거나 선택 버튼을 사용하여 선택</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>고객 ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>연락처 번호</translation>
    </message>
    <message>
        <source>Customer could not be added.</source>
        <translation>고객을 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Customer could not be updated.</source>
        <translation>고객을 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Customer could not be deleted.</source>
        <translation>고객을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>CUSTOMERS REPORT</source>
        <translation>고객 보고서</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>고객 가져오기</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing customer data. This file should be exactly in the same format as generated by the Export function of customers data. You can use this file to update existing customer data, or add new customers to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting customer data to CSV file. Same format will be used for importing customer data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;다음 단계에서 고객 데이터가 포함된 CSV 파일을 지정하라는 메시지가 표시됩니다. 이 파일은 고객 데이터 내보내기 기능으로 생성되는 형식과 정확히 같아야 합니다. 이 파일을 사용하여 기존 고객 데이터를 업데이트하거나 새 고객을 시스템에 추가할 수 있습니다.&lt;p&gt; &lt;p&gt;&lt;b&gt;가져오기 템플릿:&lt;/b&gt; 먼저 고객 데이터를 CSV 파일로 내보내면 가져오기 템플릿을 생성할 수 있습니다. 고객 데이터를 가져올 때도 같은 형식이 사용됩니다.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>데이터 파일 (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>가져오기를 시작했습니다. 잠시 기다려 주세요...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>기록 %1 처리 중</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>색인 %1의 행이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>가져오기/업데이트</translation>
    </message>
    <message>
        <source>Lines after the header: %1.</source>
        <translation>머리글 다음 줄: %1.</translation>
    </message>
</context>
<context>
    <name>ManageDatabases</name>
    <message>
        <source>Create Databases</source>
        <translation>데이터베이스 만들기</translation>
    </message>
    <message>
        <source>Active Inventory Database</source>
        <translation>사용 중인 재고 데이터베이스</translation>
    </message>
    <message>
        <source>No inventory database selected</source>
        <translation>선택한 재고 데이터베이스가 없습니다</translation>
    </message>
    <message>
        <source>Select existing inventory database</source>
        <translation>기존 재고 데이터베이스 선택</translation>
    </message>
    <message>
        <source>Create New Inventory Database</source>
        <translation>새 재고 데이터베이스 만들기</translation>
    </message>
    <message>
        <source>Inventory Database </source>
        <translation>재고 데이터베이스 </translation>
    </message>
    <message>
        <source>Active Sales Database</source>
        <translation>사용 중인 매출 데이터베이스</translation>
    </message>
    <message>
        <source>No sales database selected</source>
        <translation>선택한 매출 데이터베이스가 없습니다</translation>
    </message>
    <message>
        <source>Select existing sales database</source>
        <translation>기존 매출 데이터베이스 선택</translation>
    </message>
    <message>
        <source>Create New Sales Database</source>
        <translation>새 매출 데이터베이스 만들기</translation>
    </message>
    <message>
        <source>    Sales Database     </source>
        <translation>    매출 데이터베이스     </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>MySqlServer...</source>
        <translation>MySqlServer...</translation>
    </message>
    <message>
        <source>A database name may hold only the letters A to Z and a to z, the digits 0 to 9 and the underscore, and at most 64 characters.</source>
        <translation>데이터베이스 이름에는 A~Z, a~z 문자, 0~9 숫자 및 밑줄만 사용할 수 있으며 최대 64자입니다.</translation>
    </message>
    <message>
        <source>Change Database</source>
        <translation>데이터베이스 변경</translation>
    </message>
    <message>
        <source>No Active Sales Database</source>
        <translation>사용 중인 매출 데이터베이스 없음</translation>
    </message>
    <message>
        <source>No Active Inventory Database</source>
        <translation>사용 중인 재고 데이터베이스 없음</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this dialog you can create new &lt;b&gt;inventory&lt;/b&gt; and &lt;b&gt;sales&lt;/b&gt; databases, or choose existing ones from the lists.&lt;/p&gt;&lt;p&gt;Several computers and tablets running Tillvane Network can share one MySQL server and work on the same databases.&lt;/p&gt;&lt;p&gt;The MySQL server is free. It can run on this computer, on a dedicated computer of your network or in the cloud.&lt;/p&gt;</source>
        <translation>&lt;p&gt;이 대화 상자에서 새 &lt;b&gt;재고&lt;/b&gt; 및 &lt;b&gt;매출&lt;/b&gt; 데이터베이스를 만들거나 목록에서 기존 데이터베이스를 선택할 수 있습니다.&lt;/p&gt;&lt;p&gt;Tillvane Network를 실행하는 여러 컴퓨터와 태블릿이 하나의 MySQL 서버를 공유하고 같은 데이터베이스에서 작업할 수 있습니다.&lt;/p&gt;&lt;p&gt;MySQL 서버는 무료입니다. 이 컴퓨터, 네트워크의 전용 컴퓨터 또는 클라우드에서 실행할 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>Inventory Database</source>
        <translation>재고 데이터베이스</translation>
    </message>
    <message>
        <source>Seems like this is not a valid inventory database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>이 버전에 맞는 올바른 재고 데이터베이스가 아닌 것 같습니다. 목록에서 데이터베이스를 선택하고 MySql 서버가 실행 중인지 확인하세요.</translation>
    </message>
    <message>
        <source>Sales Database</source>
        <translation>매출 데이터베이스</translation>
    </message>
    <message>
        <source>Seems like this is not a valid sales database for this version. Select database from the list, and make sure the MySql server is running.</source>
        <translation>이 버전에 맞는 올바른 매출 데이터베이스가 아닌 것 같습니다. 목록에서 데이터베이스를 선택하고 MySql 서버가 실행 중인지 확인하세요.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>데이터베이스 오류</translation>
    </message>
    <message>
        <source>Can not connect to MySql Server.</source>
        <translation>MySql 서버에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>Database Name</source>
        <translation>데이터베이스 이름</translation>
    </message>
    <message>
        <source>Inventory Database Name</source>
        <translation>재고 데이터베이스 이름</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>New Inventory Database opened successfully</source>
        <translation>새 재고 데이터베이스를 열었습니다</translation>
    </message>
    <message>
        <source>New Sales Database opened successfully</source>
        <translation>새 매출 데이터베이스를 열었습니다</translation>
    </message>
    <message>
        <source>The database server login typed for this choice may not write the inventory database %1 (its products, stock and users). It was not chosen.</source>
        <translation>이 선택에 입력한 데이터베이스 서버 로그인은 재고 데이터베이스 %1(제품, 재고, 사용자)에 쓸 수 없습니다. 선택되지 않았습니다.</translation>
    </message>
    <message>
        <source>The database server is running, but it refused this computer&apos;s login: %1</source>
        <translation>데이터베이스 서버가 실행 중이지만 이 컴퓨터의 로그인을 거부했습니다: %1</translation>
    </message>
</context>
<context>
    <name>ManageRoles</name>
    <message>
        <source>Manage Roles</source>
        <translation>역할 관리</translation>
    </message>
    <message>
        <source>Set Permissions...</source>
        <translation>권한 설정...</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>추가(&amp;A)</translation>
    </message>
    <message>
        <source>Alt+A</source>
        <translation>Alt+A</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>업데이트(&amp;U)</translation>
    </message>
    <message>
        <source>Alt+U</source>
        <translation>Alt+U</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>Alt+D</source>
        <translation>Alt+D</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>닫기(&amp;C)</translation>
    </message>
    <message>
        <source>Alt+C</source>
        <translation>Alt+C</translation>
    </message>
    <message>
        <source>POINT OF SALE</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>PRODUCT MANAGEMENT</source>
        <translation>상품 관리</translation>
    </message>
    <message>
        <source>INVENTORY MANAGEMENT</source>
        <translation>재고 관리</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>매출 관리</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>구매 관리</translation>
    </message>
    <message>
        <source>EXPENSE MANAGEMENT</source>
        <translation>경비 관리</translation>
    </message>
    <message>
        <source>ROLES MANAGEMENT</source>
        <translation>역할 관리</translation>
    </message>
    <message>
        <source>CATEGORIES MANAGEMENT</source>
        <translation>분류 관리</translation>
    </message>
    <message>
        <source>REPORTS MANAGEMENT</source>
        <translation>보고서 관리</translation>
    </message>
    <message>
        <source>CUSTOMERS MANAGEMENT</source>
        <translation>고객 관리</translation>
    </message>
    <message>
        <source>VENDORS MANAGEMENT</source>
        <translation>공급업체 관리</translation>
    </message>
    <message>
        <source>USERS MANAGEMENT</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>DATABASE MANAGEMENT</source>
        <translation>데이터베이스 관리</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>BARCODE GENERATOR</source>
        <translation>바코드 생성기</translation>
    </message>
    <message>
        <source>BACKUP</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>SALES &amp; INVENTORY OVERVIEW</source>
        <translation>매출 &amp; 재고 개요</translation>
    </message>
    <message>
        <source>Roles</source>
        <translation>역할</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Role already exists in the system</source>
        <translation>역할이 이미 시스템에 있습니다</translation>
    </message>
    <message>
        <source>No role selected. Please select a role first.</source>
        <translation>선택한 역할이 없습니다. 먼저 역할을 선택하세요.</translation>
    </message>
    <message>
        <source>This role can not be added to the system.</source>
        <translation>이 역할을 시스템에 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Update Role</source>
        <translation>역할 업데이트</translation>
    </message>
    <message>
        <source>This is system role and can not be edited.</source>
        <translation>시스템 역할이므로 편집할 수 없습니다.</translation>
    </message>
    <message>
        <source>This role can not be updated.</source>
        <translation>이 역할을 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>역할 삭제</translation>
    </message>
    <message>
        <source>This is system role and can not be deleted.</source>
        <translation>시스템 역할이므로 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Role can not be deleted because users exist for this role in the system</source>
        <translation>이 역할의 사용자가 시스템에 있어 역할을 삭제할 수 없습니다</translation>
    </message>
    <message>
        <source>This role can not be deleted.</source>
        <translation>이 역할을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Set Permissions</source>
        <translation>권한 설정</translation>
    </message>
    <message>
        <source>This is system role and has access to all modules.</source>
        <translation>시스템 역할이며 모든 모듈에 접근할 수 있습니다.</translation>
    </message>
    <message>
        <source>Please check all the modules which are allowed for this role</source>
        <translation>이 역할에 허용할 모든 모듈을 선택하세요</translation>
    </message>
    <message>
        <source>Module Permissions</source>
        <translation>모듈 권한</translation>
    </message>
    <message>
        <source>The permissions of this role can not be saved.</source>
        <translation>이 역할의 권한을 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>Role name</source>
        <translation>역할 이름</translation>
    </message>
</context>
<context>
    <name>ManageUsers</name>
    <message>
        <source>Manage Users</source>
        <translation>사용자 관리</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>성</translation>
    </message>
    <message>
        <source>Login Name</source>
        <translation>로그인 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Repeat Password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>역할</translation>
    </message>
    <message>
        <source>Edit Password Recovery Questions...</source>
        <translation>비밀번호 복구 질문 편집...</translation>
    </message>
    <message>
        <source>Roles and Permissions Management...</source>
        <translation>역할 및 권한 관리...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Password does not match with the &apos;Repeat Password&apos;. Please double check the value.</source>
        <translation>비밀번호가 &apos;비밀번호 확인&apos;과 일치하지 않습니다. 값을 다시 확인하세요.</translation>
    </message>
    <message>
        <source>Please make a note of your password. In the next LOGIN session you would need to enter this password. Please also set password recovery questions and answers for this user.</source>
        <translation>비밀번호를 메모해 두세요. 다음 로그인 시 이 비밀번호를 입력해야 합니다. 이 사용자의 비밀번호 복구 질문과 답도 설정하세요.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data.</source>
        <translation>입력된 데이터가 없습니다. 올바른 데이터를 입력하세요.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other user name.</source>
        <translation>이 사용자는 이미 시스템에 있습니다. 다른 사용자 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>This user can not be added to system</source>
        <translation>이 사용자를 시스템에 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>사용자 역할</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can change the assigned permissions of this role by clicking on &lt;b&gt;&apos;Roles &amp; Permissions Management&apos;&lt;/b&gt; button.&lt;/p&gt; &lt;p&gt;This user will have access to only permitted modules assigned to this user role. Users with the &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; role, or any other user with Role Management permission can change permissions. &lt;/p&gt;&lt;p&gt;Please also set the password recovery questions and answers for the ADMINISTRATOR user. In case you forget the password of ADMINISTRATOR user, you would be able to reset. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;&apos;역할 &amp; 권한 관리&apos;&lt;/b&gt; 버튼을 클릭하여 이 역할에 할당된 권한을 변경할 수 있습니다.&lt;/p&gt; &lt;p&gt;이 사용자는 사용자 역할에 할당된 허용 모듈에만 접근할 수 있습니다. &lt;b&gt;&apos;ADMINISTRATOR&apos;&lt;/b&gt; 역할의 사용자 또는 역할 관리 권한이 있는 다른 사용자가 권한을 변경할 수 있습니다. &lt;/p&gt;&lt;p&gt;ADMINISTRATOR 사용자의 비밀번호 복구 질문과 답도 설정하세요. ADMINISTRATOR 사용자의 비밀번호를 잊은 경우 재설정할 수 있습니다. 다른 모든 사용자의 비밀번호는 ADMINISTRATOR 사용자가 재설정할 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>사용자 업데이트</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please select a user from the table first and then update the data.&lt;/p&gt;&lt;p&gt;If you do not want to change the password of selected user, then leave it empty. In case you want to change the password of existing user, then please enter new password as well.&lt;/p&gt;.</source>
        <translation>&lt;p&gt;먼저 표에서 사용자를 선택한 다음 데이터를 업데이트하세요.&lt;/p&gt;&lt;p&gt;선택한 사용자의 비밀번호를 변경하지 않으려면 비워 두세요. 기존 사용자의 비밀번호를 변경하려면 새 비밀번호도 입력하세요.&lt;/p&gt;.</translation>
    </message>
    <message>
        <source>No data provided. Please enter valid data. If you do not want to change the password, please leave it empty.</source>
        <translation>입력된 데이터가 없습니다. 올바른 데이터를 입력하세요. 비밀번호를 변경하지 않으려면 비워 두세요.</translation>
    </message>
    <message>
        <source>This user already exists in the system. Please choose some other.</source>
        <translation>이 사용자는 이미 시스템에 있습니다. 다른 이름을 선택하세요.</translation>
    </message>
    <message>
        <source>This user can not be updated</source>
        <translation>이 사용자를 업데이트할 수 없습니다</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>사용자 삭제</translation>
    </message>
    <message>
        <source>Are you sure you want to remove this user from system?</source>
        <translation>이 사용자를 시스템에서 제거하시겠습니까?</translation>
    </message>
    <message>
        <source>User deleted from the system.</source>
        <translation>사용자가 시스템에서 삭제되었습니다.</translation>
    </message>
    <message>
        <source>This user can not be deleted from the system.</source>
        <translation>이 사용자를 시스템에서 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Recovery Questions</source>
        <translation>복구 질문</translation>
    </message>
    <message>
        <source>Please select the user first from the above table. The  user must be of ADMINISTRATOR type. You can set recovery questions only for ADMINISTRATOR type user, While ADMINISTRATOR type user can set password for all other users.</source>
        <translation>먼저 위 표에서 사용자를 선택하세요. 사용자는 ADMINISTRATOR 유형이어야 합니다. 복구 질문은 ADMINISTRATOR 유형 사용자에게만 설정할 수 있으며, ADMINISTRATOR 유형 사용자는 다른 모든 사용자의 비밀번호를 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Log in as this ADMINISTRATOR user now.&lt;/p&gt;&lt;p&gt;Then please set the password recovery questions and answers of this user in &lt;b&gt;Users&lt;/b&gt;: select the user and press &lt;b&gt;&apos;Edit Password Recovery Questions...&apos;&lt;/b&gt;. In case you forget the password of the ADMINISTRATOR user, you would be able to reset it. For all other users ADMINISTRATOR user can reset their passwords.&lt;/p&gt;</source>
        <translation>&lt;p&gt;지금 이 ADMINISTRATOR 사용자로 로그인하십시오.&lt;/p&gt;&lt;p&gt;그런 다음 &lt;b&gt;사용자&lt;/b&gt;에서 이 사용자의 암호 복구 질문과 답을 설정하십시오: 사용자를 선택하고 &lt;b&gt;&apos;암호 복구 질문 편집...&apos;&lt;/b&gt;을 누릅니다. ADMINISTRATOR 사용자의 암호를 잊으면 재설정할 수 있습니다. 다른 모든 사용자의 암호는 ADMINISTRATOR 사용자가 재설정할 수 있습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user: it keeps the ADMINISTRATOR role, or nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>마지막 ADMINISTRATOR 사용자입니다. ADMINISTRATOR 역할을 유지합니다. 그렇지 않으면 아무도 사용자를 관리할 수 없습니다. 먼저 다른 사용자에게 ADMINISTRATOR 역할을 주십시오.</translation>
    </message>
    <message>
        <source>This is the last ADMINISTRATOR user, and it is not deleted: nobody could manage the users any more. Please give another user the ADMINISTRATOR role first.</source>
        <translation>마지막 ADMINISTRATOR 사용자이므로 삭제되지 않았습니다. 아무도 사용자를 관리할 수 없게 됩니다. 먼저 다른 사용자에게 ADMINISTRATOR 역할을 주십시오.</translation>
    </message>
</context>
<context>
    <name>ManageVendors</name>
    <message>
        <source>Manage Vendors</source>
        <translation>공급업체 관리</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>연락처</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>Filter based on name, address, email or contact</source>
        <translation>이름, 주소, 이메일 또는 연락처로 필터</translation>
    </message>
    <message>
        <source>Filter Results</source>
        <translation>결과 필터</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>데이터 표 정렬 사용</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Vendor ID</source>
        <translation>공급업체 ID</translation>
    </message>
    <message>
        <source>Contact Number</source>
        <translation>연락처 번호</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>%1 is too long: at most %2 characters.</source>
        <translation>%1이(가) 너무 깁니다: 최대 %2자입니다.</translation>
    </message>
    <message>
        <source>Can not add this vendor.</source>
        <translation>이 공급업체를 추가할 수 없습니다.</translation>
    </message>
    <message>
        <source>Can not update this as this is default system vendor for no selection.</source>
        <translation>선택하지 않았을 때의 시스템 기본 공급업체이므로 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Can not update this vendor.</source>
        <translation>이 공급업체를 업데이트할 수 없습니다.</translation>
    </message>
    <message>
        <source>Can not delete this as this is default system vendor for no selection.</source>
        <translation>선택하지 않았을 때의 시스템 기본 공급업체이므로 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as stock Items exist from this vendor.</source>
        <translation>이 공급업체의 재고 품목이 있으므로 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Can not delete this vendor as purchase orders exist for this vendor.</source>
        <translation>이 공급업체의 발주서가 있으므로 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>Can not delete this vendor.</source>
        <translation>이 공급업체를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>VENDORS REPORT</source>
        <translation>공급업체 보고서</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>공급업체 가져오기</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the next step you will asked to provide the CSV file containing vendors data. This file should be exactly in the same format as generated by the Export function of vendors data. You can use this file to update existing vendor data, or add new vendors to the system.&lt;p&gt; &lt;p&gt;&lt;b&gt;Import Template:&lt;/b&gt; You can generate import template by first exporting vendor data to CSV file. Same format will be used for importing vendor data.&lt;/p&gt; </source>
        <translation>&lt;p&gt;다음 단계에서 공급업체 데이터가 포함된 CSV 파일을 지정하라는 메시지가 표시됩니다. 이 파일은 공급업체 데이터 내보내기 기능으로 생성되는 형식과 정확히 같아야 합니다. 이 파일을 사용하여 기존 공급업체 데이터를 업데이트하거나 새 공급업체를 시스템에 추가할 수 있습니다.&lt;p&gt; &lt;p&gt;&lt;b&gt;가져오기 템플릿:&lt;/b&gt; 먼저 공급업체 데이터를 CSV 파일로 내보내면 가져오기 템플릿을 생성할 수 있습니다. 공급업체 데이터를 가져올 때도 같은 형식이 사용됩니다.&lt;/p&gt; </translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Data Files (*.txt *.csv)</source>
        <translation>데이터 파일 (*.txt *.csv)</translation>
    </message>
    <message>
        <source>Import operation started. Please wait...   </source>
        <translation>가져오기를 시작했습니다. 잠시 기다려 주세요...   </translation>
    </message>
    <message>
        <source>Processing record %1</source>
        <translation>기록 %1 처리 중</translation>
    </message>
    <message>
        <source>Invalid line at index %1</source>
        <translation>색인 %1의 행이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>Import/Update operation completed.</source>
        <translation>가져오기/업데이트가 완료되었습니다.</translation>
    </message>
    <message>
        <source>%1 of %2 lines could not be imported (lines %3).</source>
        <translation>%2개 행 중 %1개 행을 가져올 수 없습니다(행 %3).</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>가져오기/업데이트</translation>
    </message>
</context>
<context>
    <name>MessageSettings</name>
    <message>
        <source>Print to PDF</source>
        <translation>PDF로 인쇄</translation>
    </message>
    <message>
        <source>Quick Tillvane Guide</source>
        <translation>Tillvane 빠른 가이드</translation>
    </message>
    <message>
        <source>Return Mode</source>
        <translation>반품 모드</translation>
    </message>
    <message>
        <source>Login/Logout</source>
        <translation>로그인/로그아웃</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>상품 이미지</translation>
    </message>
    <message>
        <source>Customer Selection</source>
        <translation>고객 선택</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>판매 상세</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>상품 관리</translation>
    </message>
    <message>
        <source>Purchase Order</source>
        <translation>발주서</translation>
    </message>
    <message>
        <source>Add Product</source>
        <translation>상품 추가</translation>
    </message>
    <message>
        <source>Print Unit Name</source>
        <translation>단위 이름 인쇄</translation>
    </message>
    <message>
        <source>Databases</source>
        <translation>데이터베이스</translation>
    </message>
    <message>
        <source>Edit Inventory</source>
        <translation>재고 편집</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>데이터 내보내기</translation>
    </message>
    <message>
        <source>Server Settings</source>
        <translation>서버 설정</translation>
    </message>
    <message>
        <source>Barcode Generator</source>
        <translation>바코드 생성기</translation>
    </message>
    <message>
        <source>Purchase Order Expense</source>
        <translation>발주서 경비</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>품목 삭제</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>매출 보고서</translation>
    </message>
    <message>
        <source>User Role</source>
        <translation>사용자 역할</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>재고 내보내기</translation>
    </message>
    <message>
        <source>Product Images Folder</source>
        <translation>상품 이미지 폴더</translation>
    </message>
    <message>
        <source>Update User</source>
        <translation>사용자 업데이트</translation>
    </message>
    <message>
        <source>Customers Import</source>
        <translation>고객 가져오기</translation>
    </message>
    <message>
        <source>Vendors Import</source>
        <translation>공급업체 가져오기</translation>
    </message>
    <message>
        <source>Receive Stock</source>
        <translation>재고 입고</translation>
    </message>
    <message>
        <source>Pending Payment</source>
        <translation>보류 결제</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>열 숨기기/표시</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>인쇄 방향</translation>
    </message>
    <message>
        <source>Buttons Layout</source>
        <translation>버튼 레이아웃</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>보조 PDF 인쇄</translation>
    </message>
</context>
<context>
    <name>ModuleGate</name>
    <message>
        <source>Module Permission</source>
        <translation>모듈 권한</translation>
    </message>
    <message>
        <source>You are not allowed to access this function. Please contact ADMINISTRATOR user of Tillvane and request desired permissions.</source>
        <translation>이 기능을 사용할 권한이 없습니다. Tillvane의 관리자(ADMINISTRATOR) 사용자에게 문의하여 필요한 권한을 요청하십시오.</translation>
    </message>
</context>
<context>
    <name>MorePOSOptions</name>
    <message>
        <source>More Options</source>
        <translation>추가 옵션</translation>
    </message>
    <message>
        <source>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</source>
        <translation>QPushButton { text-align: left; padding-left: 10px; max-width: 16000px; }</translation>
    </message>
    <message>
        <source>View Shortcut Keys &amp;&amp; Guide</source>
        <translation>단축키 &amp;&amp; 가이드 보기</translation>
    </message>
    <message>
        <source>Show On-Screen Number Pad</source>
        <translation>화면 숫자 키패드 표시</translation>
    </message>
    <message>
        <source>Show Calculator</source>
        <translation>계산기 표시</translation>
    </message>
    <message>
        <source>Show Settings Dialog</source>
        <translation>설정 대화 상자 표시</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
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
        <translation>재고 이동</translation>
    </message>
    <message>
        <source>Source Stock Code</source>
        <translation>원본 재고 코드</translation>
    </message>
    <message>
        <source>Source Quantity</source>
        <translation>원본 수량</translation>
    </message>
    <message>
        <source>Quantity To Move</source>
        <translation>이동할 수량</translation>
    </message>
    <message>
        <source>Move To Existing Stock</source>
        <translation>기존 재고로 이동</translation>
    </message>
    <message>
        <source>Destination Stock Code</source>
        <translation>대상 재고 코드</translation>
    </message>
    <message>
        <source>Select Destination Stock</source>
        <translation>대상 재고 선택</translation>
    </message>
    <message>
        <source>New Stock Code</source>
        <translation>새 재고 코드</translation>
    </message>
    <message>
        <source>Auto Generate</source>
        <translation>자동 생성</translation>
    </message>
    <message>
        <source>Destination Location</source>
        <translation>대상 위치</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>이동</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Error: Source and Destination stocks are same.</source>
        <translation>오류: 원본 재고와 대상 재고가 같습니다.</translation>
    </message>
    <message>
        <source>Error: Destination stock is not of same product type as of source stock.</source>
        <translation>오류: 대상 재고가 원본 재고와 같은 상품이 아닙니다.</translation>
    </message>
    <message>
        <source>Error: Please enter a quantity greater than 0.</source>
        <translation>오류: 0보다 큰 수량을 입력하세요.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value.</source>
        <translation>오류: 올바른 수량을 입력하세요.</translation>
    </message>
    <message>
        <source>Error: Please enter valid quantity value less than or equal to source stock.</source>
        <translation>오류: 원본 재고 이하의 올바른 수량을 입력하세요.</translation>
    </message>
    <message>
        <source>%1 Stock items moved successfully to destination stock.</source>
        <translation>재고 품목 %1개를 대상 재고로 이동했습니다.</translation>
    </message>
    <message>
        <source>%1 Stock items mvoved successfully to destination stock.</source>
        <translation>재고 품목 %1개를 대상 재고로 이동했습니다.</translation>
    </message>
    <message>
        <source>Error: Destination stock value is empty. Please enter valid value, or select auto generate.</source>
        <translation>오류: 대상 재고 값이 비어 있습니다. 올바른 값을 입력하거나 자동 생성을 선택하세요.</translation>
    </message>
    <message>
        <source>Error: Destination stock value already assigned to some other stock. Please choose some other, or select auto generate.</source>
        <translation>오류: 대상 재고 값이 이미 다른 재고에 지정되어 있습니다. 다른 값을 선택하거나 자동 생성을 선택하세요.</translation>
    </message>
    <message>
        <source>Error: The source stock no longer exists.</source>
        <translation>오류: 원본 재고가 더 이상 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>Error: The stock could not be moved. Nothing was changed.</source>
        <translation>오류: 재고를 이동할 수 없습니다. 변경된 내용이 없습니다.</translation>
    </message>
    <message>
        <source>Type a stock code or select one</source>
        <translation>재고 코드를 입력하거나 선택하세요</translation>
    </message>
    <message>
        <source>Error: Please select or type destination stock.</source>
        <translation>오류: 대상 재고를 선택하거나 입력하세요.</translation>
    </message>
    <message>
        <source>Error: No stock of the source&apos;s product has the code %1. Please select or type another destination stock.</source>
        <translation>오류: 원본 상품의 재고 중 코드가 %1인 재고가 없습니다. 다른 대상 재고를 선택하거나 입력하세요.</translation>
    </message>
    <message>
        <source>Error: A stock code can hold at most %1 characters, a storage location %2.</source>
        <translation>오류: 재고 코드는 최대 %1자, 보관 위치는 최대 %2자까지 입력할 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>MySqlPage</name>
    <message>
        <source>MySql Server Connection</source>
        <translation>MySql 서버 연결</translation>
    </message>
    <message>
        <source>Server Connection...</source>
        <translation>서버 연결...</translation>
    </message>
    <message>
        <source>MySql Databases</source>
        <translation>MySql 데이터베이스</translation>
    </message>
    <message>
        <source>Manage Databases...</source>
        <translation>데이터베이스 관리...</translation>
    </message>
</context>
<context>
    <name>NumberPad</name>
    <message>
        <source>Number Pad</source>
        <translation>숫자 키패드</translation>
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
        <translation>뒤로</translation>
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
        <translation>0보다 작을 수 없습니다</translation>
    </message>
    <message>
        <source>must be below %1</source>
        <translation>%1보다 작아야 합니다</translation>
    </message>
    <message>
        <source>must lie between 0 and 100 %</source>
        <translation>0에서 100 % 사이여야 합니다</translation>
    </message>
    <message>
        <source>must be 0 or more and below 100 %</source>
        <translation>0 이상 100 % 미만이어야 합니다</translation>
    </message>
    <message>
        <source>must lie between 0 and %1</source>
        <translation>0에서 %1 사이여야 합니다</translation>
    </message>
    <message>
        <source>The %1 %2 %3.</source>
        <translation>%1 값 %2은(는) %3.</translation>
    </message>
</context>
<context>
    <name>PagedQueryModel</name>
    <message>
        <source>No index orders this column: sorted by it, each page of a large list reads every row and can take seconds.</source>
        <translation>이 열을 정렬하는 인덱스가 없습니다: 이 열로 정렬하면 큰 목록의 각 페이지가 모든 행을 읽으므로 몇 초가 걸릴 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Paid amount is not valid. Example 50%175</source>
        <translation>결제 금액이 올바르지 않습니다. 예: 50%175</translation>
    </message>
</context>
<context>
    <name>PaymentTypes</name>
    <message>
        <source>CASH</source>
        <translation>현금</translation>
    </message>
    <message>
        <source>CREDIT CARD</source>
        <translation>신용카드</translation>
    </message>
    <message>
        <source>DEBIT CARD</source>
        <translation>직불카드</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>수표</translation>
    </message>
    <message>
        <source>BANK TRANSFER</source>
        <translation>계좌이체</translation>
    </message>
    <message>
        <source>PayPal</source>
        <translation>PayPal</translation>
    </message>
    <message>
        <source>OTHER</source>
        <translation>기타</translation>
    </message>
</context>
<context>
    <name>PendingPayments</name>
    <message>
        <source>parking sale %1 as &quot;%2&quot;</source>
        <translation>판매 %1을(를) &quot;%2&quot;(으)로 보류하기</translation>
    </message>
    <message>
        <source>taking back parked sale %1</source>
        <translation>보류된 판매 %1 되찾기</translation>
    </message>
</context>
<context>
    <name>PoleDisplay</name>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Error occurred while opening serial port. Please check all parameters and try again.</source>
        <translation>직렬 포트를 여는 중 오류가 발생했습니다. 모든 매개변수를 확인하고 다시 시도하세요.</translation>
    </message>
</context>
<context>
    <name>PoleDisplayPage</name>
    <message>
        <source>Enable or Disable Pole Display</source>
        <translation>고객용 디스플레이 사용/사용 안 함</translation>
    </message>
    <message>
        <source>Check this box to enable pole display in POS</source>
        <translation>POS에서 고객용 디스플레이를 사용하려면 이 상자를 선택하세요</translation>
    </message>
    <message>
        <source>Display Pole Port Settings</source>
        <translation>고객용 디스플레이 포트 설정</translation>
    </message>
    <message>
        <source>Port name</source>
        <translation>포트 이름</translation>
    </message>
    <message>
        <source>Bits per second</source>
        <translation>초당 비트 수</translation>
    </message>
    <message>
        <source>Data bits</source>
        <translation>데이터 비트</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>패리티</translation>
    </message>
    <message>
        <source>Stop bits</source>
        <translation>정지 비트</translation>
    </message>
    <message>
        <source>Flow control</source>
        <translation>흐름 제어</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>고객용 디스플레이</translation>
    </message>
    <message>
        <source>Command Set</source>
        <translation>명령 세트</translation>
    </message>
    <message>
        <source>Line Count of Display</source>
        <translation>디스플레이 줄 수</translation>
    </message>
    <message>
        <source>Line Character Count</source>
        <translation>줄당 문자 수</translation>
    </message>
    <message>
        <source>Welcome Message</source>
        <translation>환영 메시지</translation>
    </message>
    <message>
        <source>45 characters long message.</source>
        <translation>45자 길이의 메시지.</translation>
    </message>
    <message>
        <source>Display Welcome Message</source>
        <translation>환영 메시지 표시</translation>
    </message>
    <message>
        <source>Test Pole Display</source>
        <translation>고객용 디스플레이 테스트</translation>
    </message>
    <message>
        <source>On pressing the Display Text, system will try to connect to pole display according to port settings provided above. Text shown on following lines will be sent to pole display.</source>
        <translation>&apos;텍스트 표시&apos;를 누르면 시스템이 위의 포트 설정에 따라 고객용 디스플레이에 연결을 시도합니다. 다음 줄에 표시된 텍스트가 고객용 디스플레이로 전송됩니다.</translation>
    </message>
    <message>
        <source>First Line</source>
        <translation>첫째 줄</translation>
    </message>
    <message>
        <source>Paid:          60.50</source>
        <translation>Paid:          60.50</translation>
    </message>
    <message>
        <source>Enter here sample paid amount</source>
        <translation>여기에 샘플 결제 금액 입력</translation>
    </message>
    <message>
        <source>Second Line</source>
        <translation>둘째 줄</translation>
    </message>
    <message>
        <source>Due:           39.50</source>
        <translation>Due:           39.50</translation>
    </message>
    <message>
        <source>Enter here sample due amount</source>
        <translation>여기에 샘플 결제할 금액 입력</translation>
    </message>
    <message>
        <source>Display Text</source>
        <translation>텍스트 표시</translation>
    </message>
    <message>
        <source>Clear Display</source>
        <translation>디스플레이 지우기</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>The command set of the pole display is unknown. Please choose a command set.</source>
        <translation>고객용 디스플레이의 명령 세트를 알 수 없습니다. 명령 세트를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>PosPage</name>
    <message>
        <source>Out of Stock Item Sale</source>
        <translation>품절 품목 판매</translation>
    </message>
    <message>
        <source>Allow sale even if the item is out of stock</source>
        <translation>품절 품목도 판매 허용</translation>
    </message>
    <message>
        <source>Show warning message box while selling out of stock item</source>
        <translation>품절 품목 판매 시 경고 메시지 상자 표시</translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>발주서</translation>
    </message>
    <message>
        <source>Auto generate purchase orders for items reaching reorder level</source>
        <translation>재주문 기준량에 도달한 품목의 발주서 자동 생성</translation>
    </message>
    <message>
        <source>Product Selection</source>
        <translation>상품 선택</translation>
    </message>
    <message>
        <source>Enable product selection by typing name of product item</source>
        <translation>품목 이름 입력으로 상품 선택 사용</translation>
    </message>
    <message>
        <source>Enable barcode scanner input (if scanner is connected)</source>
        <translation>바코드 스캐너 입력 사용(스캐너가 연결된 경우)</translation>
    </message>
    <message>
        <source>Reset Quantity and Discount Values</source>
        <translation>수량 및 할인 값 초기화</translation>
    </message>
    <message>
        <source>Reset values to defaults after each transaction</source>
        <translation>거래마다 값을 기본값으로 초기화</translation>
    </message>
    <message>
        <source>Hide or Show Product Buttons with  Images</source>
        <translation>이미지 상품 버튼 숨기기/표시</translation>
    </message>
    <message>
        <source>Show product buttons with images on POS screen</source>
        <translation>POS 화면에 이미지 상품 버튼 표시</translation>
    </message>
    <message>
        <source>Product Buttons with Images Size</source>
        <translation>이미지 상품 버튼 크기</translation>
    </message>
    <message>
        <source>Number of Rows &amp; Columns</source>
        <translation>행 &amp; 열 수</translation>
    </message>
    <message>
        <source>If you change number of rows and columns, please adjust the size of POS button as well.</source>
        <translation>행과 열 수를 변경하면 POS 버튼 크기도 조정하세요.</translation>
    </message>
    <message>
        <source>Product Button with Image Size</source>
        <translation>이미지 상품 버튼 크기</translation>
    </message>
    <message>
        <source>This setting will change the size of POS buttons on Point of Sale screen</source>
        <translation>이 설정은 POS 화면의 POS 버튼 크기를 변경합니다</translation>
    </message>
    <message>
        <source>Default Sales Mode</source>
        <translation>기본 판매 모드</translation>
    </message>
    <message>
        <source>Sales Receipt Mode</source>
        <translation>판매 영수증 모드</translation>
    </message>
    <message>
        <source>Sales Invoice Mode</source>
        <translation>판매 청구서 모드</translation>
    </message>
    <message>
        <source>Receipt Title</source>
        <translation>영수증 제목</translation>
    </message>
    <message>
        <source>Invoice Title</source>
        <translation>청구서 제목</translation>
    </message>
    <message>
        <source>Quick Pay Settings</source>
        <translation>빠른 결제 설정</translation>
    </message>
    <message>
        <source>Configure Quick Pay Shortcuts...</source>
        <translation>빠른 결제 단축키 구성...</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>도움말...</translation>
    </message>
    <message>
        <source>Barcode Scanner</source>
        <translation>바코드 스캐너</translation>
    </message>
    <message>
        <source>Scanner Prefix : Ctrl-B with hex or decimal value 02. It is also called STX character.
Scanner Suffix : Carriage Return, Enter, or Line Feed character at the end of code. Please consult scanner&apos;s manual to program this function.</source>
        <translation>스캐너 접두사 : 16진수 또는 10진수 값 02의 Ctrl-B로, STX 문자라고도 합니다.
스캐너 접미사 : 코드 끝의 캐리지 리턴, Enter 또는 라인 피드 문자. 이 기능의 프로그래밍 방법은 스캐너 설명서를 참조하세요.</translation>
    </message>
    <message>
        <source>More Help...</source>
        <translation>추가 도움말...</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>금전함</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>금전함은 영수증 프린터에 연결하여 영수증 프린터 드라이버를 통해 구성할 수 있습니다. 영수증 프린터 설명서와 프린터 드라이버 설정을 참조하세요. </translation>
    </message>
    <message>
        <source>Promotional Message</source>
        <translation>홍보 메시지</translation>
    </message>
    <message>
        <source>For multi-line message, please split the message into multiple lines .</source>
        <translation>여러 줄 메시지는 메시지를 여러 줄로 나누어 입력하세요.</translation>
    </message>
    <message>
        <source>SALES INVOICE</source>
        <translation>판매 청구서</translation>
    </message>
    <message>
        <source>SALES RECEIPT</source>
        <translation>판매 영수증</translation>
    </message>
    <message>
        <source>Barcode Scanner Help</source>
        <translation>바코드 스캐너 도움말</translation>
    </message>
    <message>
        <source>If you want to use barcode scanner, please configure following prefix and suffix on scanner. POS screen will catch all the codes sent by scanner. You can always set the input focus to scanner input field by pressing Ctrl+B on your key board.&lt;br&gt;&lt;b&gt;Scanner Prefix&lt;/b&gt; : Ctrl-B with hex or decimal value 02. It is also called STX character. This is necessary to focus the cursor in the scanner input field.&lt;br&gt;&lt;b&gt;Scanner Suffix&lt;/b&gt; : Please add Carriage Return, Enter key, or new line character at the end of code. The new line characters (CRLF) are coded as 0x0D (13 decimal) and 0x0A (10 decimal).After this configuration you can test the scanner with any editor. Please consult your scanner&apos;s manual to program this function. Each scanned code should appear on a separate line. Ctrl-B shortcut (pressing keyboard key B and Ctrl at the same time) will move the cursor to scanner input field if the focus is not set to input field. Prefix on the scanner will do the same job as well.</source>
        <translation>바코드 스캐너를 사용하려면 스캐너에 다음 접두사와 접미사를 구성하세요. POS 화면이 스캐너에서 보낸 모든 코드를 받아들입니다. 키보드에서 Ctrl+B를 누르면 언제든지 스캐너 입력 필드로 입력 포커스를 옮길 수 있습니다.&lt;br&gt;&lt;b&gt;스캐너 접두사&lt;/b&gt; : 16진수 또는 10진수 값 02의 Ctrl-B로, STX 문자라고도 합니다. 커서를 스캐너 입력 필드에 두기 위해 필요합니다.&lt;br&gt;&lt;b&gt;스캐너 접미사&lt;/b&gt; : 코드 끝에 캐리지 리턴, Enter 키 또는 줄 바꿈 문자를 추가하세요. 줄 바꿈 문자(CRLF)는 0x0D(10진수 13)와 0x0A(10진수 10)로 코딩됩니다. 이 구성 후 아무 편집기에서나 스캐너를 테스트할 수 있습니다. 이 기능의 프로그래밍 방법은 스캐너 설명서를 참조하세요. 스캔한 각 코드는 별도의 줄에 표시되어야 합니다. 포커스가 입력 필드에 없으면 Ctrl-B 단축키(키보드의 B 키와 Ctrl을 동시에 누르기)로 커서가 스캐너 입력 필드로 이동합니다. 스캐너의 접두사도 같은 역할을 합니다.</translation>
    </message>
    <message>
        <source>Quick Pay Help</source>
        <translation>빠른 결제 도움말</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quick Pay Shortcuts&lt;/b&gt; are key combinations to enter the paid amount quickly without typing the actual amount. You can associate different amounts to nine available shortcuts. On pressing these key combinations, the respective amount will be entered in the paid box on POS screen, and transaction will be saved. This eliminates the need to actually type the paid amount, and it saves a lot of time on a busy day. You can configure these shortcuts by clicking on the left button. &lt;br&gt; &lt;br&gt;&lt;b&gt;Example&lt;/b&gt;&lt;br&gt;Consider Ctrl+1 key combination (pressing key 1 while ctrl key is already pressed) is assigned to an amount equal to 10. On POS screen after adding items to sale, the final step is to enter the paid amount and save the transaction. It involves some typing and pressing the buttons. If you press Ctrl+1, then 10 will be entered in the paid box and the transaction will be saved automatically. If the invoice mode is enabled, the invoice status (NOT PAID, PARTIALLY PAID, or PAID) will be updated accordingly. </source>
        <translation>&lt;b&gt;빠른 결제 단축키&lt;/b&gt;는 실제 금액을 입력하지 않고 결제 금액을 빠르게 입력하기 위한 키 조합입니다. 9개의 단축키에 각각 다른 금액을 연결할 수 있습니다. 이 키 조합을 누르면 해당 금액이 POS 화면의 결제 금액 상자에 입력되고 거래가 저장됩니다. 결제 금액을 직접 입력할 필요가 없어 바쁜 날에 많은 시간을 절약할 수 있습니다. 왼쪽 버튼을 클릭하여 이 단축키를 구성할 수 있습니다. &lt;br&gt; &lt;br&gt;&lt;b&gt;예&lt;/b&gt;&lt;br&gt;Ctrl+1 키 조합(Ctrl 키를 누른 상태에서 1 키 누르기)에 금액 10이 지정되어 있다고 가정합니다. POS 화면에서 판매에 품목을 추가한 후 마지막 단계는 결제 금액을 입력하고 거래를 저장하는 것으로, 입력과 버튼 조작이 필요합니다. Ctrl+1을 누르면 결제 금액 상자에 10이 입력되고 거래가 자동으로 저장됩니다. 청구서 모드가 사용 중이면 청구서 상태(미결제, 부분 결제, 결제 완료)도 그에 맞게 업데이트됩니다. </translation>
    </message>
</context>
<context>
    <name>PrintingPage</name>
    <message>
        <source>Default POS and Report Printers</source>
        <translation>기본 POS 및 보고서 프린터</translation>
    </message>
    <message>
        <source>Report Printer</source>
        <translation>보고서 프린터</translation>
    </message>
    <message>
        <source>Point of Sale Main Printer        </source>
        <translation>POS 기본 프린터        </translation>
    </message>
    <message>
        <source>Secondary POS Printer</source>
        <translation>보조 POS 프린터</translation>
    </message>
    <message>
        <source>Auto print to secondary printer when printing to main POS printer</source>
        <translation>기본 POS 프린터로 인쇄할 때 보조 프린터로 자동 인쇄</translation>
    </message>
    <message>
        <source>Point of Sale Secondary Printer</source>
        <translation>POS 보조 프린터</translation>
    </message>
    <message>
        <source>Point of Sale Printing</source>
        <translation>POS 인쇄</translation>
    </message>
    <message>
        <source>Select appropriate printer according to the selected size from above settings. For example, if the ticket size is selected then the point sale printer should be a receipt printer. </source>
        <translation>위 설정에서 선택한 크기에 맞는 프린터를 선택하세요. 예를 들어 티켓 크기를 선택했다면 POS 프린터는 영수증 프린터여야 합니다. </translation>
    </message>
    <message>
        <source>Large Size Receipt (e.g. A4)</source>
        <translation>대형 영수증(예: A4)</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Size </source>
        <translation>소형 영수증 또는 티켓 크기 </translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF로 인쇄</translation>
    </message>
</context>
<context>
    <name>ProductImagesPage</name>
    <message>
        <source>Product Images Folder</source>
        <translation>상품 이미지 폴더</translation>
    </message>
    <message>
        <source>Please place all of your product images in one folder and select this folder by clicking on &apos;Select&apos; folder. If you would like to run Tillvane on other computers or devices, please copy this folder to other computers or devices and set the path to this folder.</source>
        <translation>모든 상품 이미지를 한 폴더에 넣고 &apos;선택&apos;을 클릭하여 이 폴더를 선택하세요. 다른 컴퓨터나 기기에서 Tillvane을 실행하려면 이 폴더를 해당 컴퓨터나 기기에 복사하고 이 폴더의 경로를 설정하세요.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Set path to product images folder</source>
        <translation>상품 이미지 폴더 경로 설정</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>상품 이미지</translation>
    </message>
    <message>
        <source>Please place all of the product images in this folder. Copy this folder to each computer or device running Tillvane Network, and set this field pointing to this folder on each computer or device.</source>
        <translation>모든 상품 이미지를 이 폴더에 넣으세요. 이 폴더를 Tillvane Network를 실행하는 각 컴퓨터나 기기에 복사하고, 각 컴퓨터나 기기에서 이 필드가 이 폴더를 가리키도록 설정하세요.</translation>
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
        <translation>상품 관리</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>검색 숨기기/표시</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>상품 코드</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 표시</translation>
    </message>
    <message>
        <source>Product Items</source>
        <translation>상품 품목</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>상품</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>데이터 표 정렬 사용</translation>
    </message>
    <message>
        <source>Stock / Inventory</source>
        <translation>재고</translation>
    </message>
    <message>
        <source>Show Picture</source>
        <translation>사진 표시</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>새로 추가...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>편집...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>DOUBLE CLICK ON TABLE ROW TO SELECT THE PRODUCT</source>
        <translation>표의 행을 두 번 클릭하여 상품 선택</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>상품명</translation>
    </message>
    <message>
        <source>Items Per Unit</source>
        <translation>단위당 품목 수</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>단위 이름</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>하위 단위 이름</translation>
    </message>
    <message>
        <source>Print Unit</source>
        <translation>단위 인쇄</translation>
    </message>
    <message>
        <source>Service Item</source>
        <translation>서비스 품목</translation>
    </message>
    <message>
        <source>%1 Rate</source>
        <translation>%1 세율</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>공급업체</translation>
    </message>
    <message>
        <source>Stock Code</source>
        <translation>재고 코드</translation>
    </message>
    <message>
        <source>Batch Number</source>
        <translation>로트 번호</translation>
    </message>
    <message>
        <source>Expiry Date</source>
        <translation>유효 기한</translation>
    </message>
    <message>
        <source>Storage Location</source>
        <translation>보관 위치</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>매입 원가</translation>
    </message>
    <message>
        <source>Sale Price Without %1</source>
        <translation>%1 미포함 판매가</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Sub Quantity</source>
        <translation>하위 수량</translation>
    </message>
    <message>
        <source>POS Button</source>
        <translation>POS 버튼</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>할인</translation>
    </message>
    <message>
        <source>Reorder Level</source>
        <translation>재주문 기준량</translation>
    </message>
    <message>
        <source>Reorder Quantity</source>
        <translation>재주문 수량</translation>
    </message>
    <message>
        <source>&lt;b&gt;IMPORTANT:&lt;/b&gt; Images folder path is not set. Please open settings dialog and set the path to images folder and place all of your product images in that folder.&lt;br&gt;&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.</source>
        <translation>&lt;b&gt;중요:&lt;/b&gt; 이미지 폴더 경로가 설정되지 않았습니다. 설정 대화 상자를 열어 이미지 폴더 경로를 설정하고 모든 상품 이미지를 해당 폴더에 넣으세요.&lt;br&gt;&lt;b&gt;팁:&lt;/b&gt; 아무 행이나 두 번 클릭하면 상품 데이터를 열거나 편집할 수 있습니다.&lt;/b&gt;&lt;br&gt; 가져오기 유틸리티를 사용하여 새 상품을 가져오거나 기존 상품을 업데이트할 수 있습니다. CSV 파일에서 상품 정보를 업데이트하고 가져오기 버튼을 클릭하세요. 모든 상품과 재고가 새 정보로 업데이트됩니다. 이 CSV 파일은 Excel 또는 원하는 다른 프로그램에서 열어 편집할 수 있습니다.</translation>
    </message>
    <message>
        <source>&lt;b&gt;TIP:&lt;/b&gt; You can double click on any row to open or edit the product data.&lt;/b&gt;&lt;br&gt; Import utility can be used to import new products or update existing products. Update product information in CSV file and click on import button. All the products and inventory will be updated  with new information. You can open and edit this CSV file in Excel or some other program of your choice.&lt;br&gt;&lt;b&gt;STOCK EDITING&lt;/b&gt; After selecting the product on products tab, corresponding stock or inventory for the selected product will appear on the second tab. Add, Edit, and Delete buttons will function according to the selected tab.&lt;br&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;br&gt;&lt;b&gt;ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same pressing search button.</source>
        <translation>&lt;b&gt;팁:&lt;/b&gt; 아무 행이나 두 번 클릭하면 상품 데이터를 열거나 편집할 수 있습니다.&lt;/b&gt;&lt;br&gt; 가져오기 유틸리티를 사용하여 새 상품을 가져오거나 기존 상품을 업데이트할 수 있습니다. CSV 파일에서 상품 정보를 업데이트하고 가져오기 버튼을 클릭하세요. 모든 상품과 재고가 새 정보로 업데이트됩니다. 이 CSV 파일은 Excel 또는 원하는 다른 프로그램에서 열어 편집할 수 있습니다.&lt;br&gt;&lt;b&gt;재고 편집&lt;/b&gt; 상품 탭에서 상품을 선택하면 선택한 상품의 재고가 두 번째 탭에 표시됩니다. 추가, 편집, 삭제 버튼은 선택한 탭에 따라 작동합니다.&lt;br&gt;&lt;b&gt;열 숨기기/표시&lt;/b&gt; 표 영역의 아무 곳에서나 마우스 오른쪽 버튼을 클릭하면 상황에 맞는 메뉴가 표시됩니다. 이 메뉴를 사용하면 열을 쉽게 숨기거나 표시하여 더 잘 볼 수 있습니다&lt;br&gt;&lt;b&gt;Enter 키 단축키&lt;/b&gt; 검색 필드에서 Enter 키를 누르면 검색 버튼을 누른 것과 같습니다.</translation>
    </message>
    <message>
        <source>Product Management</source>
        <translation>상품 관리</translation>
    </message>
    <message>
        <source>Image not found in images folder: </source>
        <translation>이미지 폴더에서 이미지를 찾을 수 없음: </translation>
    </message>
    <message>
        <source>SELECT PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>상품 탭에서 상품을 선택한 다음 재고 탭을 클릭하여 재고를 편집하세요.</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>SELECT A PRODUCT FROM PRODUCTS TAB, THEN CLICK ON INVENTORY TAB TO EDIT STOCK.</source>
        <translation>상품 탭에서 상품을 선택한 다음 재고 탭을 클릭하여 재고를 편집하세요.</translation>
    </message>
    <message>
        <source>SELECT THE STOCK FROM INVENTORY TAB TO EDIT</source>
        <translation>재고 탭에서 편집할 재고를 선택하세요</translation>
    </message>
    <message>
        <source>PLEASE SELECT PRODUCTS TO DELETE</source>
        <translation>삭제할 상품을 선택하세요</translation>
    </message>
    <message>
        <source>Delete Product</source>
        <translation>상품 삭제</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected products?</source>
        <translation>선택한 상품 [%1]개를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because inventory exists against this product. Please delete stock first from inventory tab and then delete product.</source>
        <translation>이 상품에 재고가 있어 코드 [%1]인 상품을 삭제할 수 없습니다. 먼저 재고 탭에서 재고를 삭제한 다음 상품을 삭제하세요.</translation>
    </message>
    <message>
        <source>Can not delete product with code [%1] because purchase order exists against this product. Please delete purchase order for this product and then delete product.</source>
        <translation>이 상품에 대한 발주서가 있어 코드 [%1]인 상품을 삭제할 수 없습니다. 이 상품의 발주서를 삭제한 다음 상품을 삭제하세요.</translation>
    </message>
    <message>
        <source>Can not delete this product due to some system error.</source>
        <translation>시스템 오류로 이 상품을 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>PLEASE SELECT STOCK TO DELETE</source>
        <translation>삭제할 재고를 선택하세요</translation>
    </message>
    <message>
        <source>Delete Inventory</source>
        <translation>재고 삭제</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected stocks?</source>
        <translation>선택한 재고 [%1]개를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>%1 of the selected stocks could not be deleted.</source>
        <translation>선택한 재고 중 %1개를 삭제할 수 없습니다.</translation>
    </message>
    <message>
        <source>PRODUCTS REPORT</source>
        <translation>상품 보고서</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Please wait...</source>
        <translation>잠시 기다려 주세요...</translation>
    </message>
</context>
<context>
    <name>PurchaseItemsModel</name>
    <message>
        <source>EXPIRY DATE</source>
        <translation>유효 기한</translation>
    </message>
</context>
<context>
    <name>PurchaseManagement</name>
    <message>
        <source>Manage Purchase</source>
        <translation>구매 관리</translation>
    </message>
    <message>
        <source>PURCHASE MANAGEMENT</source>
        <translation>구매 관리</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>검색 숨기기/표시</translation>
    </message>
    <message>
        <source>Vendor Name</source>
        <translation>공급업체명</translation>
    </message>
    <message>
        <source>PO Status</source>
        <translation>발주 상태</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 표시</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>결제 상태</translation>
    </message>
    <message>
        <source>Delivery Date   </source>
        <translation>납품일   </translation>
    </message>
    <message>
        <source>Sent Date   </source>
        <translation>발송일   </translation>
    </message>
    <message>
        <source>Purchase Orders</source>
        <translation>발주서</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>데이터 표 정렬 사용</translation>
    </message>
    <message>
        <source>Add New...</source>
        <translation>새로 추가...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>편집...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>발송일</translation>
    </message>
    <message>
        <source>Delivery Date</source>
        <translation>납품일</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>공급업체</translation>
    </message>
    <message>
        <source>Last Modified Time</source>
        <translation>마지막 수정 시간</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>소계</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Paid Amount</source>
        <translation>결제 금액</translation>
    </message>
    <message>
        <source>Delete Purchase Orders</source>
        <translation>발주서 삭제</translation>
    </message>
    <message>
        <source>Do you really want to delete %1 selected purchase order(s)?</source>
        <translation>선택한 발주서 %1건을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>These purchase orders could not be deleted and are kept as they were: %1</source>
        <translation>다음 발주서는 삭제할 수 없어 그대로 유지되었습니다: %1</translation>
    </message>
    <message>
        <source>PURCHASE ORDERS REPORT</source>
        <translation>발주서 보고서</translation>
    </message>
</context>
<context>
    <name>PurchaseOrderOutput</name>
    <message>
        <source>Generating PDF file...</source>
        <translation>PDF 파일 생성 중...</translation>
    </message>
    <message>
        <source>Launching email client...</source>
        <translation>이메일 클라이언트 실행 중...</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>전자 메일</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source> language settings file not found. Please contact support and install desired language settings.</source>
        <translation> 언어 설정 파일을 찾을 수 없습니다. 지원팀에 문의하여 원하는 언어 설정을 설치하세요.</translation>
    </message>
    <message>
        <source>Tillvane Network is already running for this user. Only one copy runs at a time: please switch to its window.</source>
        <translation>Tillvane Network가 이 사용자로 이미 실행 중입니다. 한 번에 하나의 사본만 실행됩니다. 해당 창으로 전환하십시오.</translation>
    </message>
    <message>
        <source>The file %1 could not be created: %2</source>
        <translation>파일 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The inventory could not be read, so no file was written: %1</source>
        <translation>재고를 읽을 수 없어 파일을 쓰지 않았습니다: %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written completely: %2</source>
        <translation>파일 %1을(를) 완전히 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Data exported successfully to file %1</source>
        <translation>데이터를 파일 %1(으)로 내보냈습니다</translation>
    </message>
    <message>
        <source>Inventory Export</source>
        <translation>재고 내보내기</translation>
    </message>
    <message>
        <source>Complete inventory and products data will be exported to a text file with CSV extension. Data will be delimited either by comma, semicolon, or tab depending upon the selection from the settings dialog. After export, you can open this exported file in Excel or some other program of your choice for viewing, printing or other desired functions. After making changes in the file you can update the inventory again using this file by importing from import inventory tool.</source>
        <translation>전체 재고와 제품 데이터가 CSV 확장자의 텍스트 파일로 내보내집니다. 설정 대화 상자에서 선택한 대로 쉼표, 세미콜론 또는 탭으로 구분됩니다. 내보낸 후에는 이 파일을 Excel 또는 원하는 다른 프로그램에서 열어 보기, 인쇄 또는 기타 작업을 할 수 있습니다. 파일을 수정한 후 재고 가져오기 도구로 이 파일을 가져와 재고를 다시 업데이트할 수 있습니다.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Import Template</source>
        <translation>가져오기 템플릿</translation>
    </message>
    <message>
        <source>Import template generated successfully and saved to file %1</source>
        <translation>가져오기 템플릿을 만들어 파일 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>Sample Import File</source>
        <translation>샘플 가져오기 파일</translation>
    </message>
    <message>
        <source>Sample Import file generated successfully and saved to file %1</source>
        <translation>샘플 가져오기 파일을 만들어 파일 %1에 저장했습니다</translation>
    </message>
    <message>
        <source>File overwrite</source>
        <translation>파일 덮어쓰기</translation>
    </message>
    <message>
        <source>File already exists. Do you want to overwrite this?</source>
        <translation>파일이 이미 있습니다. 덮어쓰시겠습니까?</translation>
    </message>
    <message>
        <source>Import/Update</source>
        <translation>가져오기/업데이트</translation>
    </message>
    <message>
        <source>Import/Update operation completed, and %1 records processed.</source>
        <translation>가져오기/업데이트가 완료되었으며 %1개의 레코드를 처리했습니다.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. The import log %2 could not be written, so the lines in error are not listed.</source>
        <translation>%1개의 레코드를 처리했습니다. 처리 중 오류가 발생했습니다. 가져오기 로그 %2을(를) 쓸 수 없어 오류가 난 줄은 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>%1 records processed. Some errors occurred during processing. Errors have been logged in a log file, so please review the import log file %2.<byte value="xd"/>
<byte value="xd"/>
Do you want to open the log file now?</source>
        <translation>%1개의 레코드를 처리했습니다. 처리 중 오류가 발생하여 로그 파일에 기록했습니다. 가져오기 로그 파일 %2을(를) 확인하십시오.<byte value="xd"/>
<byte value="xd"/>
지금 로그 파일을 여시겠습니까?</translation>
    </message>
    <message>
        <source>The file could not be read to its end: %1</source>
        <translation>파일을 끝까지 읽을 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>QuickpayShorcuts</name>
    <message>
        <source>Quick Pay Settings</source>
        <translation>빠른 결제 설정</translation>
    </message>
    <message>
        <source>Quick Pay Settings for Point of Sale</source>
        <translation>POS 빠른 결제 설정</translation>
    </message>
    <message>
        <source>Shortcut key combination</source>
        <translation>단축키 조합</translation>
    </message>
    <message>
        <source>Paid Amount in Rs</source>
        <translation>결제 금액(루피)</translation>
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
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Paid Amount in </source>
        <translation>결제 금액 단위: </translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Amount is not valid.</source>
        <translation>금액이 올바르지 않습니다.</translation>
    </message>
    <message>
        <source>Shortcuts saved successfully.</source>
        <translation>단축키가 저장되었습니다.</translation>
    </message>
</context>
<context>
    <name>ReceiptPrinterPage</name>
    <message>
        <source>Small Receipt Logo</source>
        <translation>소형 영수증 로고</translation>
    </message>
    <message>
        <source>Print  logo on small receipt         </source>
        <translation>소형 영수증에 로고 인쇄         </translation>
    </message>
    <message>
        <source>Logo size on small receipt</source>
        <translation>소형 영수증 로고 크기</translation>
    </message>
    <message>
        <source>Small Receipt or Ticket Printer Page Settings</source>
        <translation>소형 영수증 또는 티켓 프린터 페이지 설정</translation>
    </message>
    <message>
        <source>Print Direction</source>
        <translation>인쇄 방향</translation>
    </message>
    <message>
        <source>Paper Width [mm]</source>
        <translation>용지 너비 [mm]</translation>
    </message>
    <message>
        <source>Paper Height [mm]</source>
        <translation>용지 높이 [mm]</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Margin Left [mm]</source>
        <translation>왼쪽 여백 [mm]</translation>
    </message>
    <message>
        <source>Margin Right [mm]</source>
        <translation>오른쪽 여백 [mm]</translation>
    </message>
    <message>
        <source>Margin Top [mm]</source>
        <translation>위쪽 여백 [mm]</translation>
    </message>
    <message>
        <source>Margin Bottom [mm]</source>
        <translation>아래쪽 여백 [mm]</translation>
    </message>
    <message>
        <source>Cash Drawer</source>
        <translation>금전함</translation>
    </message>
    <message>
        <source>Cash drawer can be connected with the receipt printer, and configured through receipt printer driver. Please consult receipt printer manual, and printer driver settings. </source>
        <translation>금전함은 영수증 프린터에 연결하여 영수증 프린터 드라이버를 통해 구성할 수 있습니다. 영수증 프린터 설명서와 프린터 드라이버 설정을 참조하세요. </translation>
    </message>
    <message>
        <source>Upside Down Direction</source>
        <translation>거꾸로 방향</translation>
    </message>
    <message>
        <source>Upside Up Direction</source>
        <translation>바로 방향</translation>
    </message>
</context>
<context>
    <name>ReportEngine</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF 인쇄</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>파일 [%1]이(가) 이미 열려 있거나 잠겨 있습니다. 이 PDF 파일을 닫고 다시 인쇄하세요.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF로 인쇄</translation>
    </message>
    <message>
        <source>Please change Report printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>설정 대화 상자에서 보고서 프린터 설정을 변경하세요. 현재는 PDF 파일로 인쇄하도록 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>Please change Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>설정 대화 상자에서 POS 프린터 설정을 변경하세요. 현재는 PDF 파일로 인쇄하도록 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>Secondary Print to PDF</source>
        <translation>보조 PDF 인쇄</translation>
    </message>
    <message>
        <source>Please change Secondary Point of Sale printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>설정 대화 상자에서 보조 POS 프린터 설정을 변경하세요. 현재는 PDF 파일로 인쇄하도록 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>&amp;Close...</source>
        <translation>닫기(&amp;C)...</translation>
    </message>
</context>
<context>
    <name>ReportGenerator</name>
    <message>
        <source>The start date %1 is after the end date %2. Please choose the dates again.</source>
        <translation>시작일 %1이(가) 종료일 %2보다 늦습니다. 날짜를 다시 선택하세요.</translation>
    </message>
    <message>
        <source>Financial Report</source>
        <translation>재무 보고서</translation>
    </message>
    <message>
        <source>Expense Report</source>
        <translation>경비 보고서</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>재고 수량 및 금액 보고서</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (CURRENT DAY)</source>
        <translation>재무 보고서 (오늘)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST DAY)</source>
        <translation>재무 보고서 (전날)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 7 DAYS)</source>
        <translation>재무 보고서 (최근 7일)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT (LAST 30 DAYS)</source>
        <translation>재무 보고서 (최근 30일)</translation>
    </message>
    <message>
        <source>FINANCIAL REPORT</source>
        <translation>재무 보고서</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (CURRENT DAY)</source>
        <translation>지출 보고서 (오늘)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST DAY)</source>
        <translation>지출 보고서 (전날)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 7 DAYS)</source>
        <translation>지출 보고서 (최근 7일)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT (LAST 30 DAYS)</source>
        <translation>지출 보고서 (최근 30일)</translation>
    </message>
    <message>
        <source>EXPENSE REPORT</source>
        <translation>지출 보고서</translation>
    </message>
</context>
<context>
    <name>ReportParameterDialog</name>
    <message>
        <source>Report Parameter</source>
        <translation>보고서 매개변수</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Start Date</source>
        <translation>시작일</translation>
    </message>
    <message>
        <source>End Date  </source>
        <translation>종료일  </translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <source>PDF Print</source>
        <translation>PDF 인쇄</translation>
    </message>
    <message>
        <source>File [%1] is already opened, or locked. Please close this PDF file and print again.</source>
        <translation>파일 [%1]이(가) 이미 열려 있거나 잠겨 있습니다. 이 PDF 파일을 닫고 다시 인쇄하세요.</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF로 인쇄</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>설정 대화 상자에서 보고서 프린터 설정을 변경하세요. 현재는 PDF 파일로 인쇄하도록 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>인쇄를 위해 %2행 중 %1행 처리 중...</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so no PDF file was written. Please try again.</source>
        <translation>데이터베이스 서버에서 모든 행을 읽지 못해 PDF 파일을 쓰지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The rows could not all be read from the database server, so the report was not printed. Please try again.</source>
        <translation>데이터베이스 서버에서 모든 행을 읽지 못해 보고서를 인쇄하지 않았습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Not printed, wider than the page: %1</source>
        <translation>인쇄되지 않음, 페이지보다 넓음: %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>This list prints on about %1 pages (%2 rows). Print all of them?</source>
        <translation>이 목록은 약 %1페이지(%2행)로 인쇄됩니다. 모두 인쇄하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <source>Report Viewer</source>
        <translation>보고서 뷰어</translation>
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
        <translation>시작일 :</translation>
    </message>
    <message>
        <source>END DATE :</source>
        <translation>종료일 :</translation>
    </message>
    <message>
        <source>Hide or Show Summary</source>
        <translation>요약 숨기기/표시</translation>
    </message>
    <message>
        <source>Total Sales</source>
        <translation>총 매출</translation>
    </message>
    <message>
        <source>Purchase Cost</source>
        <translation>매입 원가</translation>
    </message>
    <message>
        <source>Purchased cost for sold items</source>
        <translation>판매 품목의 매입 원가</translation>
    </message>
    <message>
        <source>Net Sales</source>
        <translation>순매출</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>총 할인</translation>
    </message>
    <message>
        <source>Total Sales Tax</source>
        <translation>총 판매세</translation>
    </message>
    <message>
        <source>Items Sold</source>
        <translation>판매 품목</translation>
    </message>
    <message>
        <source>Items Returned</source>
        <translation>반품 품목</translation>
    </message>
    <message>
        <source>Total Expenses</source>
        <translation>총 경비</translation>
    </message>
    <message>
        <source>View results grouped by</source>
        <translation>결과 그룹화 기준</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>User</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>고객</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>상품</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Check this box to view returned items</source>
        <translation>반품된 품목을 보려면 이 상자를 선택하세요</translation>
    </message>
    <message>
        <source>View expenses grouped by</source>
        <translation>경비 그룹화 기준</translation>
    </message>
    <message>
        <source>Individual expenses</source>
        <translation>개별 경비</translation>
    </message>
    <message>
        <source>Filter results by vendor</source>
        <translation>공급업체로 결과 필터</translation>
    </message>
    <message>
        <source>Stock Count</source>
        <translation>재고 수량</translation>
    </message>
    <message>
        <source>Total Purchase Value</source>
        <translation>총 매입 금액</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>데이터 표 정렬 사용</translation>
    </message>
    <message>
        <source>Add To Purchase Order</source>
        <translation>발주서에 추가</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>%1 합계</translation>
    </message>
    <message>
        <source>START DATE : </source>
        <translation>시작일 : </translation>
    </message>
    <message>
        <source>END DATE : </source>
        <translation>종료일 : </translation>
    </message>
    <message>
        <source>Filter by Category</source>
        <translation>분류로 필터</translation>
    </message>
    <message>
        <source>Hide or Show Columns</source>
        <translation>열 숨기기/표시</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Hide or Show Columns&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;열 숨기기/표시&lt;/b&gt; 표 영역의 아무 곳에서나 마우스 오른쪽 버튼을 클릭하면 상황에 맞는 메뉴가 표시됩니다. 이 메뉴를 사용하면 열을 쉽게 숨기거나 표시하여 더 잘 볼 수 있습니다&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Please check all column names which you want to show</source>
        <translation>표시할 모든 열 이름을 선택하세요</translation>
    </message>
    <message>
        <source>Hide/Show Columns</source>
        <translation>열 숨기기/표시</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY DATE</source>
        <translation>날짜별 결과</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CUSTOMER</source>
        <translation>고객별 결과</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY PRODUCT</source>
        <translation>상품별 결과</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY USER</source>
        <translation>사용자별 결과</translation>
    </message>
    <message>
        <source>RESULTS GROUPED BY CATEGORY</source>
        <translation>분류별 결과</translation>
    </message>
    <message>
        <source>Processing line %1 of %2 for printing...</source>
        <translation>인쇄를 위해 %2행 중 %1행 처리 중...</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>PDF로 인쇄</translation>
    </message>
    <message>
        <source>Please change Report Printer settings from Settings dialog. Currently it is configured to print to PDF file.</source>
        <translation>설정 대화 상자에서 보고서 프린터 설정을 변경하세요. 현재는 PDF 파일로 인쇄하도록 설정되어 있습니다.</translation>
    </message>
    <message>
        <source>Printing document, please wait...</source>
        <translation>문서 인쇄 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Generating PDF document, please wait...</source>
        <translation>PDF 문서 생성 중입니다. 잠시 기다려 주세요...</translation>
    </message>
    <message>
        <source>Purchase Items</source>
        <translation>매입 품목</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Total Expenses : </source>
        <translation>총 지출 : </translation>
    </message>
    <message>
        <source>Total Sales : </source>
        <translation>총 매출 : </translation>
    </message>
    <message>
        <source>Total Purchase Cost (for sold items) : </source>
        <translation>총 구매 원가(판매된 품목) : </translation>
    </message>
    <message>
        <source>Net Sales (for sold items) : </source>
        <translation>순매출(판매된 품목) : </translation>
    </message>
    <message>
        <source>[Net Sales = Sales - Purchase Cost for Sold Items] </source>
        <translation>[순매출 = 매출 - 판매된 품목의 구매 원가] </translation>
    </message>
    <message>
        <source>Total Discount : </source>
        <translation>총 할인 : </translation>
    </message>
    <message>
        <source>Total Items Sold : </source>
        <translation>총 판매 품목 수 : </translation>
    </message>
    <message>
        <source>Total Items Returned : </source>
        <translation>총 반품 품목 수 : </translation>
    </message>
    <message>
        <source>Total %1 : </source>
        <translation>총 %1 : </translation>
    </message>
    <message>
        <source>STOCK COUNT</source>
        <translation>재고 수량</translation>
    </message>
    <message>
        <source>STOCK VALUE</source>
        <translation>재고 가치</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>카테고리</translation>
    </message>
    <message>
        <source>START DATE</source>
        <translation>시작 날짜</translation>
    </message>
    <message>
        <source>END DATE</source>
        <translation>종료 날짜</translation>
    </message>
    <message>
        <source>DATE</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>USER</source>
        <translation>사용자</translation>
    </message>
    <message>
        <source>CUSTOMER</source>
        <translation>고객</translation>
    </message>
    <message>
        <source>PRODUCT</source>
        <translation>제품</translation>
    </message>
    <message>
        <source>SALES</source>
        <translation>매출</translation>
    </message>
    <message>
        <source>ITEMS SOLD</source>
        <translation>판매 품목</translation>
    </message>
    <message>
        <source>SUB ITEMS SOLD</source>
        <translation>판매 하위 품목</translation>
    </message>
    <message>
        <source>DISCOUNT</source>
        <translation>할인</translation>
    </message>
    <message>
        <source>PURCHASE COST</source>
        <translation>구매 원가</translation>
    </message>
    <message>
        <source>RETURNS</source>
        <translation>반품</translation>
    </message>
    <message>
        <source>ITEMS RETURNED</source>
        <translation>반품 품목</translation>
    </message>
    <message>
        <source>SUB ITEMS RETURNED</source>
        <translation>반품 하위 품목</translation>
    </message>
    <message>
        <source>AMOUNT</source>
        <translation>금액</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>TOTAL EXPENSES</source>
        <translation>총 지출</translation>
    </message>
    <message>
        <source>STOCK CODE</source>
        <translation>재고 코드</translation>
    </message>
    <message>
        <source>QUANTITY</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>VENDOR</source>
        <translation>공급업체</translation>
    </message>
    <message>
        <source>BATCH</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>SALE VALUE</source>
        <translation>판매 가치</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>코드</translation>
    </message>
    <message>
        <source>PURCHASE PRICE</source>
        <translation>구매 가격</translation>
    </message>
    <message>
        <source>EXPIRY</source>
        <translation>유효기간</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>단위</translation>
    </message>
    <message>
        <source>PRODUCT ID</source>
        <translation>제품 ID</translation>
    </message>
    <message>
        <source>The report could not be read from the database server, so it is not shown. Please try again.</source>
        <translation>데이터베이스 서버에서 보고서를 읽을 수 없어 표시하지 않습니다. 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>ReportsManagement</name>
    <message>
        <source>Financial Reports</source>
        <translation>재무 보고서</translation>
    </message>
    <message>
        <source>Financial Report for Current Day</source>
        <translation>오늘 재무 보고서</translation>
    </message>
    <message>
        <source>Financial Report for Last Day</source>
        <translation>전날 재무 보고서</translation>
    </message>
    <message>
        <source>Financial Report for Last 7 Days</source>
        <translation>최근 7일 재무 보고서</translation>
    </message>
    <message>
        <source>Financial Report for Last 30 Days</source>
        <translation>최근 30일 재무 보고서</translation>
    </message>
    <message>
        <source>Financial Report for Specific Date Range</source>
        <translation>지정 기간 재무 보고서</translation>
    </message>
    <message>
        <source>View Financial Report</source>
        <translation>재무 보고서 보기</translation>
    </message>
    <message>
        <source>Expense Reports</source>
        <translation>경비 보고서</translation>
    </message>
    <message>
        <source>Expense Report for Current Day</source>
        <translation>오늘 경비 보고서</translation>
    </message>
    <message>
        <source>Expense Report for Last Day</source>
        <translation>전날 경비 보고서</translation>
    </message>
    <message>
        <source>Expense Report for Last 7 Days</source>
        <translation>최근 7일 경비 보고서</translation>
    </message>
    <message>
        <source>Expense Report for Last 30 Days</source>
        <translation>최근 30일 경비 보고서</translation>
    </message>
    <message>
        <source>Expense Report for Specific Date Range</source>
        <translation>지정 기간 경비 보고서</translation>
    </message>
    <message>
        <source>View Expense Report</source>
        <translation>경비 보고서 보기</translation>
    </message>
    <message>
        <source>Inventory Reports</source>
        <translation>재고 보고서</translation>
    </message>
    <message>
        <source>Products Low in Stock</source>
        <translation>재고 부족 상품</translation>
    </message>
    <message>
        <source>Stock Expiring in Specific Number of Days</source>
        <translation>지정 일수 내 유효 기한 만료 재고</translation>
    </message>
    <message>
        <source>Stock Expiring in Next Six Months</source>
        <translation>향후 6개월 내 유효 기한 만료 재고</translation>
    </message>
    <message>
        <source>Out of Stock Products</source>
        <translation>품절 상품</translation>
    </message>
    <message>
        <source>Stock Count and Value Report</source>
        <translation>재고 수량 및 금액 보고서</translation>
    </message>
    <message>
        <source>View Inventory Report</source>
        <translation>재고 보고서 보기</translation>
    </message>
    <message>
        <source>Sales Report</source>
        <translation>매출 보고서</translation>
    </message>
    <message>
        <source>Total sales shown in this report are rounded off numbers according to significant numbers set after decimal point on the Settings dialog. For example if numbers after decimal point are set to 0, then numbers will be rounded off as following</source>
        <translation>이 보고서의 총 매출은 설정 대화 상자에서 설정한 소수점 이하 자릿수에 따라 반올림된 숫자입니다. 예를 들어 소수점 이하 자릿수가 0으로 설정되어 있으면 숫자가 다음과 같이 반올림됩니다</translation>
    </message>
    <message>
        <source>The low stock value must be a whole number, such as 5.</source>
        <translation>재고 부족 값은 5와 같은 정수여야 합니다.</translation>
    </message>
    <message>
        <source>The number of days must be a whole number, such as 30.</source>
        <translation>일수는 30과 같은 정수여야 합니다.</translation>
    </message>
    <message>
        <source>STOCK LEVEL LESS THAN (%1)</source>
        <translation>재고 수준 (%1) 미만</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN (%1) DAYS</source>
        <translation>(%1)일 이내 만료 품목</translation>
    </message>
    <message>
        <source>EXPIRING ITEMS IN SIX MONTHS</source>
        <translation>6개월 이내 만료 품목</translation>
    </message>
    <message>
        <source>OUT OF STOCK ITEMS</source>
        <translation>재고 없는 품목</translation>
    </message>
</context>
<context>
    <name>SaleDocument</name>
    <message>
        <source>Returned: %1</source>
        <translation>반품: %1</translation>
    </message>
</context>
<context>
    <name>SaleEntry</name>
    <message>
        <source>%1 and %2 sub items</source>
        <translation>%1개와 하위 단위 %2개</translation>
    </message>
    <message>
        <source>the line of %1 x %2 (stock %3) on sale %4</source>
        <translation>판매 %4의 %1 x %2(재고 %3) 줄</translation>
    </message>
    <message>
        <source>the returned line of %1 x %2 (stock %3) on sale %4</source>
        <translation>판매 %4의 %1 x %2(재고 %3) 반품 줄</translation>
    </message>
    <message>
        <source>the opening of a new sale</source>
        <translation>새 판매 열기</translation>
    </message>
</context>
<context>
    <name>SaleRecords</name>
    <message>
        <source>the deletion of sale %1</source>
        <translation>판매 %1 삭제</translation>
    </message>
</context>
<context>
    <name>SaleSession</name>
    <message>
        <source>the deletion of a line from sale %1</source>
        <translation>판매 %1에서 한 줄 삭제</translation>
    </message>
    <message>
        <source>the payment of sale %1</source>
        <translation>판매 %1의 결제</translation>
    </message>
</context>
<context>
    <name>SaleTemplateValues</name>
    <message>
        <source>Notes: 
</source>
        <translation>메모: 
</translation>
    </message>
    <message>
        <source>Line </source>
        <translation>행 </translation>
    </message>
    <message>
        <source>Customer:</source>
        <translation>고객:</translation>
    </message>
    <message>
        <source>YOUR TOTAL SAVINGS: %1 %2</source>
        <translation>총 절약 금액: %1 %2</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>날짜 및 시간</translation>
    </message>
    <message>
        <source>Receipt Number</source>
        <translation>영수증 번호</translation>
    </message>
    <message>
        <source>Invoice Number</source>
        <translation>청구서 번호</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>만기일</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>발송일</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>배송 방법</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>고객</translation>
    </message>
    <message>
        <source>Ship To</source>
        <translation>배송지</translation>
    </message>
    <message>
        <source>SN</source>
        <translation>번호</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>상품</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>단가</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>할인</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>행 합계</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>소계</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>결제 금액</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>결제할 금액</translation>
    </message>
    <message>
        <source>Payment Method</source>
        <translation>결제 방법</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
</context>
<context>
    <name>SalesDetailsSqlTableModel</name>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
</context>
<context>
    <name>SalesManagement</name>
    <message>
        <source>Sales Management</source>
        <translation>매출 관리</translation>
    </message>
    <message>
        <source>SALES MANAGEMENT</source>
        <translation>매출 관리</translation>
    </message>
    <message>
        <source>Hide or Show Search</source>
        <translation>검색 숨기기/표시</translation>
    </message>
    <message>
        <source>Receipt or Invoice Number</source>
        <translation>영수증 또는 청구서 번호</translation>
    </message>
    <message>
        <source>Transaction Date   </source>
        <translation>거래 날짜   </translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>고객 이름</translation>
    </message>
    <message>
        <source>Due Date</source>
        <translation>만기일</translation>
    </message>
    <message>
        <source>Select Sale Type</source>
        <translation>판매 유형 선택</translation>
    </message>
    <message>
        <source>Payment Status</source>
        <translation>결제 상태</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>모두 표시</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>매출</translation>
    </message>
    <message>
        <source>Enable sorting of data table</source>
        <translation>데이터 표 정렬 사용</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>판매 상세</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Open in POS</source>
        <translation>POS에서 열기</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Save As PDF</source>
        <translation>PDF로 저장</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>선택</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>SELECT ANY TABLE ROW BY SINGLE CLICK AND THEN PRESS SELECT BUTTON</source>
        <translation>표의 행을 한 번 클릭하여 선택한 다음 선택 버튼을 누르세요</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>미결제</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>부분 결제</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>결제 완료</translation>
    </message>
    <message>
        <source>SALES RECEIPTS</source>
        <translation>판매 영수증</translation>
    </message>
    <message>
        <source>SALES INVOICES</source>
        <translation>판매 청구서</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Sales Person</source>
        <translation>판매 담당자</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>타임스탬프</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>결제 금액</translation>
    </message>
    <message>
        <source>Amount Due</source>
        <translation>결제할 금액</translation>
    </message>
    <message>
        <source>Sale Type</source>
        <translation>판매 유형</translation>
    </message>
    <message>
        <source>Sent Date</source>
        <translation>발송일</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>고객 ID</translation>
    </message>
    <message>
        <source>Ship to Customer Address?</source>
        <translation>고객 주소로 배송?</translation>
    </message>
    <message>
        <source>Shipping Name</source>
        <translation>수령인 이름</translation>
    </message>
    <message>
        <source>Shipping Address</source>
        <translation>배송 주소</translation>
    </message>
    <message>
        <source>Shipping Contact</source>
        <translation>배송 연락처</translation>
    </message>
    <message>
        <source>Ship Via</source>
        <translation>배송 방법</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>메모</translation>
    </message>
    <message>
        <source>Total Discount</source>
        <translation>총 할인</translation>
    </message>
    <message>
        <source>Payment Type</source>
        <translation>결제 유형</translation>
    </message>
    <message>
        <source>Reference Number</source>
        <translation>참조 번호</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>매장 ID</translation>
    </message>
    <message>
        <source>Terminal ID</source>
        <translation>단말기 ID</translation>
    </message>
    <message>
        <source>Item Index</source>
        <translation>품목 번호</translation>
    </message>
    <message>
        <source>Product Name</source>
        <translation>상품명</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Purchase Price</source>
        <translation>매입가</translation>
    </message>
    <message>
        <source>Sale Price</source>
        <translation>판매가</translation>
    </message>
    <message>
        <source>Sub Items</source>
        <translation>하위 품목</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>할인</translation>
    </message>
    <message>
        <source>Line Total</source>
        <translation>행 합계</translation>
    </message>
    <message>
        <source>Line Purchase Cost</source>
        <translation>행 매입 원가</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>%1행</translation>
    </message>
    <message>
        <source>Stock Code / Barcode</source>
        <translation>재고 코드 / 바코드</translation>
    </message>
    <message>
        <source>Items per Unit</source>
        <translation>단위당 품목 수</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>단위 이름</translation>
    </message>
    <message>
        <source>Sub Unit Name</source>
        <translation>하위 단위 이름</translation>
    </message>
    <message>
        <source>Print Unit?</source>
        <translation>단위 인쇄?</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>분류</translation>
    </message>
    <message>
        <source>Tax Rate</source>
        <translation>세율</translation>
    </message>
    <message>
        <source>Returned</source>
        <translation>반품됨</translation>
    </message>
    <message>
        <source>Sale Details</source>
        <translation>판매 상세</translation>
    </message>
    <message>
        <source>&lt;p&gt;Please click on &apos;Sales Details&apos; tab to view details of this sale. All individual items are listed on this tab. You can double click on the row to go directly to details page as well.&lt;/p&gt; &lt;p&gt;&lt;b&gt;HIDE or SHOW COLUMNS&lt;/b&gt; If you right click anywhere on the table area, a context menu will be shown. Using this menu you can easily hide or show the columns for better visibility&lt;/p&gt;&lt;p&gt;&lt;b&gt;TIP: ENTER KEY SHORTCUT&lt;/b&gt; Pressing Enter key on search able fields is same as pressing Search button.&lt;/p&gt;</source>
        <translation>&lt;p&gt;이 판매의 상세 내역을 보려면 &apos;판매 상세&apos; 탭을 클릭하세요. 이 탭에는 개별 품목이 모두 나열됩니다. 행을 두 번 클릭하여 상세 페이지로 바로 이동할 수도 있습니다.&lt;/p&gt; &lt;p&gt;&lt;b&gt;열 숨기기/표시&lt;/b&gt; 표 영역의 아무 곳에서나 마우스 오른쪽 버튼을 클릭하면 상황에 맞는 메뉴가 표시됩니다. 이 메뉴를 사용하면 열을 쉽게 숨기거나 표시하여 더 잘 볼 수 있습니다&lt;/p&gt;&lt;p&gt;&lt;b&gt;팁: Enter 키 단축키&lt;/b&gt; 검색 필드에서 Enter 키를 누르면 검색 버튼을 누른 것과 같습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Delete Sale</source>
        <translation>판매 삭제</translation>
    </message>
    <message>
        <source>Please select row from sales table, and then press delete.</source>
        <translation>판매 표에서 행을 선택한 다음 삭제를 누르세요.</translation>
    </message>
    <message>
        <source>Do you really want to delete [%1] selected sales and associated details?</source>
        <translation>선택한 판매 [%1]건과 관련 상세 내역을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>These sales could not be deleted and were kept whole: %1</source>
        <translation>다음 판매는 삭제할 수 없어 그대로 유지되었습니다: %1</translation>
    </message>
    <message>
        <source>Open Sale</source>
        <translation>판매 열기</translation>
    </message>
    <message>
        <source>Now row is selected. Please select a row first.</source>
        <translation>선택한 행이 없습니다. 먼저 행을 선택하세요.</translation>
    </message>
    <message>
        <source>SALES REPORT</source>
        <translation>매출 보고서</translation>
    </message>
    <message>
        <source>Whether these sales were deleted is not known yet: %1</source>
        <translation>이 판매들이 삭제되었는지 아직 알 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>SalesSqlTableModel</name>
    <message>
        <source>INVOICE</source>
        <translation>청구서</translation>
    </message>
    <message>
        <source>RECEIPT</source>
        <translation>영수증</translation>
    </message>
    <message>
        <source>NOT PAID</source>
        <translation>미결제</translation>
    </message>
    <message>
        <source>PARTIALLY PAID</source>
        <translation>부분 결제</translation>
    </message>
    <message>
        <source>PAID</source>
        <translation>결제 완료</translation>
    </message>
    <message>
        <source>OPEN</source>
        <translation>미결</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>예</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>NOT SELECTED</source>
        <translation>선택 안 됨</translation>
    </message>
</context>
<context>
    <name>SecurityPage</name>
    <message>
        <source>User Roles and Permissions</source>
        <translation>사용자 역할 및 권한</translation>
    </message>
    <message>
        <source>Manage User Roles and Permissions...</source>
        <translation>사용자 역할 및 권한 관리...</translation>
    </message>
</context>
<context>
    <name>SecurityQuestions</name>
    <message>
        <source>Security Questions</source>
        <translation>보안 질문</translation>
    </message>
    <message>
        <source>Security Questions for User Name:</source>
        <translation>사용자 이름의 보안 질문:</translation>
    </message>
    <message>
        <source>Q1. What was the name of your primary school?</source>
        <translation>Q1. 출신 초등학교 이름은 무엇입니까?</translation>
    </message>
    <message>
        <source>Q2. In what city or town does your sister or brother live?</source>
        <translation>Q2. 형제자매가 사는 도시나 마을은 어디입니까?</translation>
    </message>
    <message>
        <source>Q3. What was the name of your favorite teacher?</source>
        <translation>Q3. 가장 좋아하는 선생님의 이름은 무엇입니까?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Please answer all questions.</source>
        <translation>모든 질문에 답하세요.</translation>
    </message>
    <message>
        <source>Error occurred while saving security answers. Please try again.</source>
        <translation>보안 답변을 저장하는 중 오류가 발생했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Security answers have been updated successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>보안 답변이 업데이트되었습니다. 비밀번호를 잊은 경우 이 질문에 답하라는 메시지가 표시됩니다. 이 답변을 안전한 곳에 적어 두세요.</translation>
    </message>
    <message>
        <source>Security answers have been added successfully. You will be asked to answer these questions in the case of forgotten password. Please write down these answers in a safe place.</source>
        <translation>보안 답변이 추가되었습니다. 비밀번호를 잊은 경우 이 질문에 답하라는 메시지가 표시됩니다. 이 답변을 안전한 곳에 적어 두세요.</translation>
    </message>
    <message>
        <source>Verified successfully. Now you will be logged into the system, and from Users dialog you can reset you password.</source>
        <translation>확인되었습니다. 이제 시스템에 로그인되며, 사용자 대화 상자에서 비밀번호를 재설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Not verified successfully. Please try again.</source>
        <translation>확인에 실패했습니다. 다시 시도하세요.</translation>
    </message>
    <message>
        <source>Too many wrong answers. Please try again in %1 s.</source>
        <translation>잘못된 답이 너무 많습니다. %1초 후에 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>Selector</name>
    <message>
        <source>Selector</source>
        <translation>선택기</translation>
    </message>
    <message>
        <source>Please uncheck all the columns which you do not want to print</source>
        <translation>인쇄하지 않을 모든 열의 선택을 해제하세요</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>ServerLoginPrompt</name>
    <message>
        <source>Database Server Login</source>
        <translation>데이터베이스 서버 로그인</translation>
    </message>
    <message>
        <source>Changing the databases needs a login to the database server.</source>
        <translation>데이터베이스를 변경하려면 데이터베이스 서버 로그인이 필요합니다.</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>The database server refused this login.</source>
        <translation>데이터베이스 서버가 이 로그인을 거부했습니다.</translation>
    </message>
    <message>
        <source>The database server at %1, port %2 can not be reached. Please make sure it is running and the connection settings name it.</source>
        <translation>데이터베이스 서버 %1, 포트 %2에 연결할 수 없습니다. 서버가 실행 중이고 연결 설정이 그것을 가리키는지 확인하십시오.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the inventory database.</source>
        <translation>이 데이터베이스 서버 로그인은 재고 데이터베이스에 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>This login to the database server may not write the shop&apos;s inventory database. With none chosen on this computer, it must be able to write each inventory database this computer&apos;s saved login reaches.</source>
        <translation>이 데이터베이스 서버 로그인은 매장의 재고 데이터베이스에 쓸 수 없습니다. 이 컴퓨터에서 선택된 것이 없으면, 이 컴퓨터에 저장된 로그인이 닿는 모든 재고 데이터베이스에 쓸 수 있어야 합니다.</translation>
    </message>
</context>
<context>
    <name>ServerSettingsDialog</name>
    <message>
        <source>Server Settings</source>
        <translation>서버 설정</translation>
    </message>
    <message>
        <source>MySQL Database Server Connection</source>
        <translation>MySQL 데이터베이스 서버 연결</translation>
    </message>
    <message>
        <source>Connection Name</source>
        <translation>연결 이름</translation>
    </message>
    <message>
        <source>Connection Name. E.g. Local Server</source>
        <translation>연결 이름. 예: 로컬 서버</translation>
    </message>
    <message>
        <source>Server Address</source>
        <translation>서버 주소</translation>
    </message>
    <message>
        <source>Enter IP or server name</source>
        <translation>IP 또는 서버 이름 입력</translation>
    </message>
    <message>
        <source>Server Port</source>
        <translation>서버 포트</translation>
    </message>
    <message>
        <source>MySQL port e.g. 3306</source>
        <translation>MySQL 포트(예: 3306)</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>사용자 이름</translation>
    </message>
    <message>
        <source>Enter MySQL database user name</source>
        <translation>MySQL 데이터베이스 사용자 이름 입력</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>Enter MySQL database user password</source>
        <translation>MySQL 데이터베이스 사용자 비밀번호 입력</translation>
    </message>
    <message>
        <source>Show Password</source>
        <translation>비밀번호 표시</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>테스트</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>&lt;p&gt;Tillvane Network keeps its data on a &lt;b&gt;MySQL database server&lt;/b&gt;. The server must be installed and running, either on this computer or on another computer of your network or hosted elsewhere.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Address:&lt;/b&gt; the IP address or computer name of the server. Enter &lt;b&gt;localhost&lt;/b&gt; or &lt;b&gt;127.0.0.1&lt;/b&gt; when the server runs on this computer.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Server Port:&lt;/b&gt; the port the server listens on; the default port is &lt;b&gt;3306&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;User Name:&lt;/b&gt; a MySQL user; the default user is &lt;b&gt;root&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;&lt;b&gt;Password:&lt;/b&gt; the password chosen for this user when the server was installed.&lt;/p&gt;&lt;p&gt;Please press &lt;b&gt;Test&lt;/b&gt; to check the connection and then &lt;b&gt;Save&lt;/b&gt;.&lt;/p&gt;&lt;p&gt;How to install a MySQL server: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL Installation Guide&lt;/a&gt;&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tillvane Network는 데이터를 &lt;b&gt;MySQL 데이터베이스 서버&lt;/b&gt;에 보관합니다. 서버는 이 컴퓨터, 네트워크의 다른 컴퓨터 또는 다른 곳에 호스팅되어 설치 및 실행 중이어야 합니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;서버 주소:&lt;/b&gt; 서버의 IP 주소 또는 컴퓨터 이름입니다. 서버가 이 컴퓨터에서 실행 중이면 &lt;b&gt;localhost&lt;/b&gt; 또는 &lt;b&gt;127.0.0.1&lt;/b&gt;을 입력하세요.&lt;/p&gt;&lt;p&gt;&lt;b&gt;서버 포트:&lt;/b&gt; 서버가 수신 대기하는 포트로, 기본 포트는 &lt;b&gt;3306&lt;/b&gt;입니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;사용자 이름:&lt;/b&gt; MySQL 사용자로, 기본 사용자는 &lt;b&gt;root&lt;/b&gt;입니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;비밀번호:&lt;/b&gt; 서버 설치 시 이 사용자에게 설정한 비밀번호입니다.&lt;/p&gt;&lt;p&gt;&lt;b&gt;테스트&lt;/b&gt;를 눌러 연결을 확인한 다음 &lt;b&gt;저장&lt;/b&gt;을 누르세요.&lt;/p&gt;&lt;p&gt;MySQL 서버 설치 방법: &lt;a href=&quot;https://dev.mysql.com/doc/refman/8.0/en/installing.html&quot;&gt;MySQL 설치 가이드&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Connecting to database...</source>
        <translation>데이터베이스에 연결하는 중...</translation>
    </message>
    <message>
        <source>Server Connection</source>
        <translation>서버 연결</translation>
    </message>
    <message>
        <source>Connection to server SUCCEEDED!</source>
        <translation>서버 연결에 성공했습니다!</translation>
    </message>
    <message>
        <source>Connection to server FAILED!. Please check all parameters.</source>
        <translation>서버 연결에 실패했습니다! 모든 매개변수를 확인하세요.</translation>
    </message>
    <message>
        <source>Connection to server FAILED! with these settings, and they were not saved. Please check all parameters.</source>
        <translation>이 설정으로 서버 연결에 실패했습니다! 설정은 저장되지 않았습니다. 모든 매개 변수를 확인하십시오.</translation>
    </message>
    <message>
        <source>Saving another login to the database server before anyone has logged in needs the saved login&apos;s password, or a login to the database server that may write the inventory database.</source>
        <translation>아무도 로그인하기 전에 다른 데이터베이스 서버 로그인을 저장하려면 저장된 로그인의 비밀번호 또는 재고 데이터베이스에 쓸 수 있는 데이터베이스 서버 로그인이 필요합니다.</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>회사</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>통화</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>세금</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Small Receipt</source>
        <translation>소형 영수증</translation>
    </message>
    <message>
        <source>Point of Sale</source>
        <translation>POS</translation>
    </message>
    <message>
        <source>Pole Display</source>
        <translation>고객용 디스플레이</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>보안</translation>
    </message>
    <message>
        <source>Product Images</source>
        <translation>상품 이미지</translation>
    </message>
    <message>
        <source>MySql Server</source>
        <translation>MySql Server</translation>
    </message>
</context>
<context>
    <name>SmallReceipt</name>
    <message>
        <source>Change: %1</source>
        <translation>거스름돈: %1</translation>
    </message>
    <message>
        <source>Date : %1</source>
        <translation>날짜 : %1</translation>
    </message>
    <message>
        <source>Receipt Nr. : %1</source>
        <translation>영수증 번호 : %1</translation>
    </message>
    <message>
        <source>Customer : %1</source>
        <translation>고객 : %1</translation>
    </message>
    <message>
        <source>Served By : %1</source>
        <translation>담당자 : %1</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>수량</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>상품</translation>
    </message>
    <message>
        <source>Unit Price</source>
        <translation>단가</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>합계</translation>
    </message>
    <message>
        <source>Sub Total: %1</source>
        <translation>소계: %1</translation>
    </message>
    <message>
        <source>Total %1: %2</source>
        <translation>총 %1: %2</translation>
    </message>
    <message>
        <source>Grand Total: %1</source>
        <translation>총합계: %1</translation>
    </message>
    <message>
        <source>Paid: %1</source>
        <translation>결제 금액: %1</translation>
    </message>
    <message>
        <source>Amount Due: %1</source>
        <translation>결제할 금액: %1</translation>
    </message>
    <message>
        <source>Total Discount: %1</source>
        <translation>총 할인: %1</translation>
    </message>
    <message>
        <source>Payment Method: %1</source>
        <translation>결제 방법: %1</translation>
    </message>
</context>
<context>
    <name>StockMove</name>
    <message>
        <source>the move of %1 units from stock %2 to stock %3</source>
        <translation>재고 %2에서 재고 %3(으)로 %1개 단위 이동</translation>
    </message>
    <message>
        <source>the move of %1 units from stock %2 into a new batch</source>
        <translation>재고 %2에서 새 배치로 %1개 단위 이동</translation>
    </message>
</context>
<context>
    <name>StockReceiving</name>
    <message>
        <source>the receipt of %1 units of order item %2</source>
        <translation>주문 품목 %2의 %1개 단위 입고</translation>
    </message>
</context>
<context>
    <name>StockWriter</name>
    <message>
        <source>the change of stock %1</source>
        <translation>재고 %1 변경</translation>
    </message>
</context>
<context>
    <name>TaxPage</name>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Click here to disable or enable sales tax calculations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;판매세 계산을 사용하거나 사용하지 않으려면 여기를 클릭하세요&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Enable tax rates and tax calculations</source>
        <translation>세율 및 세금 계산 사용</translation>
    </message>
    <message>
        <source>If tax is disabled no tax information will be shown on receipts or purchase orders.</source>
        <translation>세금을 사용하지 않으면 영수증이나 발주서에 세금 정보가 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>Sales Tax Name</source>
        <translation>판매세 이름</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Set according to local sales tax conventions. This will displayed on receipts&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;현지 판매세 관례에 따라 설정하세요. 영수증에 표시됩니다&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Example: VAT, GST, Tax</source>
        <translation>예: VAT, GST, 부가세</translation>
    </message>
    <message>
        <source>Tax Rates</source>
        <translation>세율</translation>
    </message>
    <message>
        <source>Define multiple tax rates and assign to different product tax categories</source>
        <translation>여러 세율을 정의하고 상품 세금 분류별로 지정</translation>
    </message>
    <message>
        <source>Tax Rate A (%)</source>
        <translation>세율 A (%)</translation>
    </message>
    <message>
        <source>Tax Rate B (%)</source>
        <translation>세율 B (%)</translation>
    </message>
    <message>
        <source>Tax Rate C (%)</source>
        <translation>세율 C (%)</translation>
    </message>
    <message>
        <source>Decimal places for tax rate</source>
        <translation>세율 소수 자릿수</translation>
    </message>
    <message>
        <source>Sales Tax Rounding Off</source>
        <translation>판매세 반올림</translation>
    </message>
    <message>
        <source>Round Down        </source>
        <translation>내림        </translation>
    </message>
    <message>
        <source>Round Up        </source>
        <translation>올림        </translation>
    </message>
    <message>
        <source>Nearest Value        </source>
        <translation>가장 가까운 값        </translation>
    </message>
    <message>
        <source>What is this?</source>
        <translation>이것은 무엇입니까?</translation>
    </message>
    <message>
        <source>Tax Settings</source>
        <translation>세금 설정</translation>
    </message>
    <message>
        <source>Enter numeric value for tax decimal places from 2 to 6</source>
        <translation>세금 소수 자릿수로 2에서 6 사이의 숫자를 입력하세요</translation>
    </message>
    <message>
        <source>Tax rate A is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>세율 A가 올바르지 않습니다. 소수점 이하 최대 %1자리의 숫자를 입력하세요. 예 17%250</translation>
    </message>
    <message>
        <source>Tax rate B is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>세율 B가 올바르지 않습니다. 소수점 이하 최대 %1자리의 숫자를 입력하세요. 예 17%250</translation>
    </message>
    <message>
        <source>Tax rate C is invalid. Please enter numeric value with maximum %1 digits after decimal. Example 17%250</source>
        <translation>세율 C가 올바르지 않습니다. 소수점 이하 최대 %1자리의 숫자를 입력하세요. 예 17%250</translation>
    </message>
    <message>
        <source>Disable Tax?</source>
        <translation>세금을 사용하지 않으시겠습니까?</translation>
    </message>
    <message>
        <source>Are you sure to disable the sales tax rate in the system? Sales tax rate will be set to 0 for all the products and stock in the system. No tax information will be shown on receipts, invoices and purchase orders.</source>
        <translation>시스템에서 판매세율을 사용하지 않으시겠습니까? 시스템의 모든 상품과 재고의 판매세율이 0으로 설정됩니다. 영수증, 청구서, 발주서에 세금 정보가 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>The tax rates of the products could not be set to 0, so tax stays enabled.
%1</source>
        <translation>상품 세율을 0으로 설정할 수 없어 세금이 계속 사용 상태로 유지됩니다.
%1</translation>
    </message>
    <message>
        <source>Sales Tax Rounding</source>
        <translation>판매세 반올림</translation>
    </message>
    <message>
        <source>&lt;p&gt;In many cases sale tax rounding up is required by some states and local laws, then select the round up option. Following example will illustrate the difference.&lt;/p&gt;&lt;p&gt;Consider the tax rate for a product is set to 7.25%, and the price of the product without tax is 10. After applying the sales tax the price of the product would become 10.725. If your currency is USD, then you would have to round off this figure. If the first option &lt;b&gt;Nearest Value&lt;/b&gt; is selected then the rounded off figure would become 10.72, and if the second option &lt;b&gt;Round Up&lt;/b&gt; is selected, then the rounded off figure would become 10.73. This is a minor difference, but required by some countries and states to round up the last significant digit after decimal.&lt;/p&gt; &lt;p&gt;Consider another example, where the amount before rounding off is 10.726. Then in both cases after rounding off the figure will become 10.73. If the amount before rounding off is say 10.724, then in both cases after rounding off the final amount will become 10.72. So the difference is only when the digit at third decimal place is 5. &lt;/p&gt;</source>
        <translation>&lt;p&gt;일부 주나 지역 법률에서 판매세 올림을 요구하는 경우가 많은데, 이 경우 올림 옵션을 선택하세요. 다음 예가 차이를 보여 줍니다.&lt;/p&gt;&lt;p&gt;어떤 상품의 세율이 7.25%이고 세금 미포함 가격이 10이라고 가정합니다. 판매세를 적용하면 상품 가격은 10.725가 됩니다. 통화가 USD라면 이 숫자를 반올림해야 합니다. 첫 번째 옵션 &lt;b&gt;가장 가까운 값&lt;/b&gt;을 선택하면 10.72가 되고, 두 번째 옵션 &lt;b&gt;올림&lt;/b&gt;을 선택하면 10.73이 됩니다. 작은 차이지만 일부 국가와 주에서는 소수점 이하 마지막 유효 자릿수를 올림하도록 요구합니다.&lt;/p&gt; &lt;p&gt;또 다른 예로, 반올림 전 금액이 10.726이면 두 경우 모두 반올림 후 10.73이 됩니다. 반올림 전 금액이 10.724라면 두 경우 모두 최종 금액은 10.72가 됩니다. 즉, 소수점 셋째 자리가 5일 때만 차이가 납니다. &lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Transaction</name>
    <message>
        <source>The connection to the database server is not open.</source>
        <translation>데이터베이스 서버 연결이 열려 있지 않습니다.</translation>
    </message>
    <message>
        <source>The database server ended the unit before it was saved.</source>
        <translation>데이터베이스 서버가 저장 전에 작업을 종료했습니다.</translation>
    </message>
    <message>
        <source>Other tills changed the same records at the same time, again and again; the change was not saved. Please try again.</source>
        <translation>다른 계산대가 같은 레코드를 동시에 계속 변경하여 변경 내용이 저장되지 않았습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>Other tills are changing the same records at the same time. Waiting to save %1...</source>
        <translation>다른 계산대가 같은 레코드를 동시에 변경하고 있습니다. %1 저장을 기다리는 중...</translation>
    </message>
    <message>
        <source>Connecting to the database server again to save %1...</source>
        <translation>%1을(를) 저장하기 위해 데이터베이스 서버에 다시 연결하는 중...</translation>
    </message>
    <message>
        <source>The earlier change of the same records may or may not have been saved, as you were just told: please check it by hand first. Should %1 be saved as well?</source>
        <translation>방금 안내한 대로 같은 레코드에 대한 이전 변경은 저장되었을 수도 있고 아닐 수도 있습니다. 먼저 직접 확인하십시오. %1도 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Another till or a task on the database server kept the records locked for too long; the change was not saved. Please try again.</source>
        <translation>다른 계산대 또는 데이터베이스 서버의 작업이 레코드를 너무 오래 잠가 변경이 저장되지 않았습니다. 다시 시도하십시오.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while the change was being saved, and the server did not answer in time to tell whether it was saved: it may be stored. It is looked up as soon as the server answers, before the next change, and you are told then whether it was saved.</source>
        <translation>변경 사항을 저장하는 중에 데이터베이스 서버와의 연결이 끊겼고, 서버가 저장 여부를 제때 알려 주지 않았습니다. 저장되었을 수 있습니다. 서버가 응답하는 대로 다음 변경 전에 확인하여 저장 여부를 알려 드립니다.</translation>
    </message>
    <message>
        <source>The connection to the database server was lost while a change was being saved. Waiting for the server to tell whether %1 was saved...</source>
        <translation>변경 사항을 저장하는 중에 데이터베이스 서버와의 연결이 끊겼습니다. %1이(가) 저장되었는지 서버가 알려 주기를 기다리는 중...</translation>
    </message>
    <message>
        <source>a change</source>
        <translation>변경 사항</translation>
    </message>
    <message>
        <source>Earlier change</source>
        <translation>이전 변경</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was saved.</source>
        <translation>결과를 알 수 없던 이전 변경이 어떻게 되었는지 서버가 알려 왔습니다: %1이(가) 저장되었습니다.</translation>
    </message>
    <message>
        <source>The server now tells what became of an earlier change whose outcome was unknown: %1 was not saved.</source>
        <translation>결과를 알 수 없던 이전 변경이 어떻게 되었는지 서버가 알려 왔습니다: %1이(가) 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>The server has not yet told whether %1 was saved, so nothing more was done. Please try again once the server answers.</source>
        <translation>서버가 %1의 저장 여부를 아직 알려 주지 않아 더 이상 아무것도 하지 않았습니다. 서버가 응답하면 다시 시도해 주십시오.</translation>
    </message>
    <message>
        <source>The program is still waiting for the database server to answer; nothing was done.</source>
        <translation>프로그램이 아직 데이터베이스 서버의 응답을 기다리고 있습니다. 아무것도 하지 않았습니다.</translation>
    </message>
    <message>
        <source>The server can no longer tell what became of an earlier change whose outcome was unknown: %1 may or may not have been saved, as its record was older than %2 days and was cleaned up. Please check it by hand.</source>
        <translation>결과를 알 수 없던 이전 변경이 어떻게 되었는지 서버가 더 이상 알려 줄 수 없습니다: %1은(는) 저장되었을 수도 있고 아닐 수도 있습니다. 그 기록이 %2일보다 오래되어 정리되었습니다. 직접 확인하십시오.</translation>
    </message>
    <message>
        <source>Changes of unknown outcome</source>
        <translation>결과를 알 수 없는 변경</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2). It was set aside as %3, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept.</source>
        <translation>결과를 아직 알 수 없는 변경을 보관하는 파일 %1을(를) 읽을 수 없습니다(%2). %3(으)로 옮겨 두었으며, 그 안에 있을 수 있는 변경은 조회하지 않습니다: 파일을 점검하십시오. 이 프로그램이 보관하는 변경은 유지됩니다.</translation>
    </message>
    <message>
        <source>The file that keeps the changes whose outcome is not known yet, %1, could not be read (%2), nor set aside, and the changes it may hold are not looked up: please have it checked. The changes this program holds are kept while it runs.</source>
        <translation>결과를 아직 알 수 없는 변경을 보관하는 파일 %1을(를) 읽을 수도(%2) 옮겨 둘 수도 없었으며, 그 안에 있을 수 있는 변경은 조회하지 않습니다: 파일을 점검하십시오. 이 프로그램이 보관하는 변경은 실행 중에는 유지됩니다.</translation>
    </message>
    <message>
        <source>The changes whose outcome is not known yet could not be written to %1 (%2). The program holds them and looks them up once the server answers, but a program started again would not know of them: please keep it running until then, and have the file checked.</source>
        <translation>결과를 아직 알 수 없는 변경을 %1에 기록할 수 없습니다(%2). 프로그램이 이를 보관하고 서버가 응답하면 조회하지만, 다시 시작한 프로그램은 이를 알지 못합니다: 그때까지 프로그램을 계속 실행하고 파일을 점검하십시오.</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>파일이 아닙니다</translation>
    </message>
    <message>
        <source>it is not a list of changes</source>
        <translation>변경 목록이 아닙니다</translation>
    </message>
    <message>
        <source>Nothing was done: %1 was not saved again.</source>
        <translation>아무 작업도 하지 않았습니다: %1은(는) 다시 저장되지 않았습니다.</translation>
    </message>
    <message>
        <source>Save again?</source>
        <translation>다시 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>The earlier change of the same records was saved, as you were just told. Should %1 be saved as well?</source>
        <translation>방금 알려드린 대로 같은 레코드의 이전 변경은 저장되었습니다. %1도 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Waiting for the database server to save %1...</source>
        <translation>데이터베이스 서버가 %1을(를) 저장하기를 기다리는 중...</translation>
    </message>
</context>
<context>
    <name>TypedDateEntry</name>
    <message>
        <source>&quot;%1&quot; is not a date in the form %2.</source>
        <translation>&quot;%1&quot;은(는) %2 형식의 날짜가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>VersionWebServiceClient</name>
    <message>
        <source>Version Check</source>
        <translation>버전 확인</translation>
    </message>
    <message>
        <source>The version service is not reachable. Please try again later.</source>
        <translation>버전 서비스에 연결할 수 없습니다. 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>You have a latest version of %1</source>
        <translation>%1의 최신 버전을 사용 중입니다</translation>
    </message>
    <message>
        <source>Latest version ( %1 ) is available for download. Do you want to download it now?</source>
        <translation>최신 버전( %1 )을 다운로드할 수 있습니다. 지금 다운로드하시겠습니까?</translation>
    </message>
    <message>
        <source>New Version</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <source>The version service&apos;s host was not found. Please check this computer&apos;s connection to the internet, and try again later.</source>
        <translation>버전 서비스의 호스트를 찾을 수 없습니다. 이 컴퓨터의 인터넷 연결을 확인하고 나중에 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The version service refused the connection. Please try again later.</source>
        <translation>버전 서비스가 연결을 거부했습니다. 나중에 다시 시도하세요.</translation>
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
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;a href=&quot;https://www.tillvane.net/tutorials&quot;&gt;&lt;span style=&quot; font-size:12pt; font-weight:600; font-style:italic; text-decoration: underline; color:#ff0000;&quot;&gt;Tillvane 튜토리얼을 보려면 여기를 클릭하세요&lt;/span&gt;&lt;/a&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>background:transparent;</source>
        <translation>background:transparent;</translation>
    </message>
    <message>
        <source>Do not show me this message again</source>
        <translation>이 메시지를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Welcome to</source>
        <translation>환영합니다</translation>
    </message>
    <message>
        <source>Sales, stock, purchases and reports for your shop, on every till of your network.</source>
        <translation>매장을 위한 판매, 재고, 구매 및 보고서를 네트워크의 모든 계산대에서.</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>File Written</source>
        <translation>파일 저장됨</translation>
    </message>
    <message>
        <source>The file was written to:
%1

No program could be started to show it; please open it from that folder.</source>
        <translation>파일이 다음 위치에 저장되었습니다:
%1

파일을 표시할 프로그램을 시작할 수 없습니다. 해당 폴더에서 여세요.</translation>
    </message>
</context>
</TS>
