<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version:</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>AddPresetDialog</name>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Include the following settings</source>
        <translation>다음 설정 포함</translation>
    </message>
    <message>
        <source>Replace existing preset?</source>
        <translation>기존 프리셋을 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Add Preset</source>
        <translation>프리셋 추가</translation>
    </message>
</context>
<context>
    <name>CameraControls</name>
    <message>
        <source>STOP Video</source>
        <translation>동영상 중지</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>동영상</translation>
    </message>
    <message>
        <source>Aperture:</source>
        <translation>조리개:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>셔터 속도:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure ±:</source>
        <translation>노출 보정 ±:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>화질:</translation>
    </message>
    <message>
        <source>Program Mode:</source>
        <translation>촬영 모드:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>측광 모드:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>초점 모드:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>드라이브 모드:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>화이트 밸런스:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>색온도:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>미러 잠금:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>픽셀 시프트:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>제어 모드:</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>카메라 제어</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>활성 카메라</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>단일</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>여러 대</translation>
    </message>
    <message>
        <source>Limit to group:</source>
        <translation>그룹으로 제한:</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>촬영</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>전원:</translation>
    </message>
    <message>
        <source>Bulb Timer:</source>
        <translation>벌브 타이머:</translation>
    </message>
    <message>
        <source>Set the exposure time for bulb shooting</source>
        <translation>벌브 촬영 노출 시간 설정</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
</context>
<context>
    <name>CameraLostDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Camera Disconnected&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;카메라 연결 끊김&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Please Check USB cables and camera power.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Connection to the following cameras has been lost.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;USB 케이블과 카메라 전원을 확인하십시오.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;다음 카메라와의 연결이 끊어졌습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>이 경고를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>CleanDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Clean Download Folder&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;다운로드 폴더 정리&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will delete the download folder on the selected nodes.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;선택한 노드의 다운로드 폴더를 삭제합니다.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;경고: 이 작업은 되돌릴 수 없습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable clean operation</source>
        <translation>정리 작업 허용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>정리</translation>
    </message>
</context>
<context>
    <name>DashboardWidget</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Show Info</source>
        <translation>정보 표시</translation>
    </message>
    <message>
        <source>Highlight Camera Warnings</source>
        <translation>카메라 경고 강조 표시</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>라이브 뷰 오버레이 옵션</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>필터 표시</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>노드:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>정렬:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>역순</translation>
    </message>
</context>
<context>
    <name>DeleteDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Delete Photos&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;사진 삭제&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;경고: 이 작업은 되돌릴 수 없습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>텍스트 레이블</translation>
    </message>
    <message>
        <source>Enable delete button</source>
        <translation>삭제 버튼 사용</translation>
    </message>
    <message>
        <source>Delete files from download folder</source>
        <translation>다운로드 폴더에서 파일 삭제</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>An error has caused the application to close</source>
        <translation>오류로 인해 애플리케이션이 종료되었습니다</translation>
    </message>
    <message>
        <source>For support with this issue, please contact support at: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</source>
        <translation>이 문제에 대한 지원은 다음으로 문의하십시오: &lt;a href=&quot;mailto:support@orbelle.example&quot;&gt;support@orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>The latest version is available at: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</source>
        <translation>최신 버전은 다음에서 받을 수 있습니다: &lt;a href=&quot;https://orbelle.example&quot;&gt;https://orbelle.example&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Please include the following information:</source>
        <translation>다음 정보를 포함하십시오:</translation>
    </message>
    <message>
        <source>Browse Log</source>
        <translation>로그 찾아보기</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>FilmstripWidget</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>사진 정보 표시</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>사진 히스토그램 표시</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>필터 표시</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>필름 스트립</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>세션:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>등급</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>숨긴 항목 표시</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>배치:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>정렬:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>역순</translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>Photos are or were saved into this folder (%1): backups cannot go there.</source>
        <translation>이 폴더(%1)에는 사진이 저장되고 있거나 저장되었습니다: 백업을 이곳에 둘 수 없습니다.</translation>
    </message>
    <message>
        <source>This is the backup folder (%1): photos cannot be saved into it.</source>
        <translation>이 폴더는 백업 폴더(%1)입니다: 사진을 이곳에 저장할 수 없습니다.</translation>
    </message>
    <message>
        <source>%1 is not a folder.</source>
        <translation>%1은(는) 폴더가 아닙니다.</translation>
    </message>
</context>
<context>
    <name>FormatDialog</name>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;Format Memory Card&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;메모리 카드 포맷&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p align=&quot;center&quot;&gt;This will format the memory cards in the selected cameras.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;Warning, this operation is not reversible.&lt;/p&gt;</source>
        <translation>&lt;p align=&quot;center&quot;&gt;선택한 카메라의 메모리 카드를 포맷합니다.&lt;/p&gt;&lt;p align=&quot;center&quot;&gt;경고: 이 작업은 되돌릴 수 없습니다.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Enable format operation</source>
        <translation>포맷 작업 허용</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>포맷</translation>
    </message>
</context>
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation>사용할 언어를 선택하십시오:</translation>
    </message>
    <message>
        <source>A restart is required to apply the new language.</source>
        <translation>새 언어를 적용하려면 다시 시작해야 합니다.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>다시 시작</translation>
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
    <name>LiveviewWidget</name>
    <message>
        <source>Live View</source>
        <translation>라이브 뷰</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Enable Camera Live View</source>
        <translation>카메라 라이브 뷰 사용</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>확대</translation>
    </message>
    <message>
        <source>Enable Live View Zoom</source>
        <translation>라이브 뷰 확대 사용</translation>
    </message>
    <message>
        <source>Move Focus Further Away (large amount)</source>
        <translation>초점을 멀리 이동 (크게)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (medium amount)</source>
        <translation>초점을 멀리 이동 (중간)</translation>
    </message>
    <message>
        <source>Move Focus Further Away (small amount)</source>
        <translation>초점을 멀리 이동 (작게)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (small amount)</source>
        <translation>초점을 가까이 이동 (작게)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (medium amount)</source>
        <translation>초점을 가까이 이동 (중간)</translation>
    </message>
    <message>
        <source>Move Focus Nearer (large amount)</source>
        <translation>초점을 가까이 이동 (크게)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>APPNAME</source>
        <translation>APPNAME</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Reset Workspace</source>
        <translation>작업 공간 재설정</translation>
    </message>
    <message>
        <source>About APPNAME</source>
        <translation>APPNAME 정보</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>Select Aperture</source>
        <translation>조리개 선택</translation>
    </message>
    <message>
        <source>Select Shutter Speed</source>
        <translation>셔터 속도 선택</translation>
    </message>
    <message>
        <source>Select Iso</source>
        <translation>ISO 선택</translation>
    </message>
    <message>
        <source>Select Exposure</source>
        <translation>노출 보정 선택</translation>
    </message>
    <message>
        <source>Select Quality</source>
        <translation>화질 선택</translation>
    </message>
    <message>
        <source>Select Metering Mode</source>
        <translation>측광 모드 선택</translation>
    </message>
    <message>
        <source>Select White Balance</source>
        <translation>화이트 밸런스 선택</translation>
    </message>
    <message>
        <source>Take Photo</source>
        <translation>사진 찍기</translation>
    </message>
    <message>
        <source>Run Script</source>
        <translation>스크립트 실행</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Check for Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Load Custom Script ...</source>
        <translation>사용자 스크립트 불러오기 ...</translation>
    </message>
    <message>
        <source>Browse Photos ...</source>
        <translation>사진 찾아보기 ...</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>전체 화면 종료</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>로그 파일 위치 열기</translation>
    </message>
    <message>
        <source>Multi Shot</source>
        <translation>다중 카메라 촬영</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>설명서</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>Minimise to System Tray</source>
        <translation>시스템 트레이로 최소화</translation>
    </message>
    <message>
        <source>Save Workspace ...</source>
        <translation>작업 공간 저장 ...</translation>
    </message>
    <message>
        <source>Delete Workspace ...</source>
        <translation>작업 공간 삭제 ...</translation>
    </message>
    <message>
        <source>Download QR Code Generator</source>
        <translation>QR 코드 생성기 다운로드</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Scripts</source>
        <translation>스크립트</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>작업 공간</translation>
    </message>
</context>
<context>
    <name>NoticeDialog</name>
    <message>
        <source>Notice</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>메시지</translation>
    </message>
    <message>
        <source>Do not show this notice again</source>
        <translation>이 알림을 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>나중에 알림</translation>
    </message>
    <message>
        <source>Learn More</source>
        <translation>자세히 알아보기</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>다운로드 폴더</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>선택 ...</translation>
    </message>
    <message>
        <source>External Editor</source>
        <translation>외부 편집기</translation>
    </message>
    <message>
        <source>Use Custom Editor</source>
        <translation>사용자 지정 편집기 사용</translation>
    </message>
    <message>
        <source>Use Default Editor</source>
        <translation>기본 편집기 사용</translation>
    </message>
    <message>
        <source>Application Behaviour</source>
        <translation>애플리케이션 동작</translation>
    </message>
    <message>
        <source>Auto Load Script</source>
        <translation>스크립트 자동 불러오기</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>Start Minimised to System Tray</source>
        <translation>시스템 트레이로 최소화하여 시작</translation>
    </message>
    <message>
        <source>Show Warning About Auto Scan Barcode Performance</source>
        <translation>바코드 자동 스캔 성능 경고 표시</translation>
    </message>
    <message>
        <source>Name Policy</source>
        <translation>이름 규칙</translation>
    </message>
    <message>
        <source>Photo Filename</source>
        <translation>사진 파일 이름</translation>
    </message>
    <message>
        <source>Filename Expression:</source>
        <translation>파일 이름 식:</translation>
    </message>
    <message>
        <source>Preview:</source>
        <translation>미리 보기:</translation>
    </message>
    <message>
        <source>This controls the filename for each new downloaded photo. This can include the directory separator &apos;/&apos; to allow control of the sub folder name. The letters in square brackets are automatically replaced using the following rules. Each letter can also be followed by a number to set the minimum width, for example [S4].</source>
        <translation>새로 다운로드하는 각 사진의 파일 이름을 정합니다. 디렉터리 구분자 &apos;/&apos;를 넣어 하위 폴더 이름도 정할 수 있습니다. 대괄호 안의 문자는 다음 규칙에 따라 자동으로 바뀝니다. 각 문자 뒤에 숫자를 붙여 최소 자릿수를 정할 수 있습니다 (예: [S4]).</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>세션 이름</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>날짜</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>세션 번호</translation>
    </message>
    <message>
        <source>Unique tag</source>
        <translation>고유 태그</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Sequence number</source>
        <translation>순번</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>Milliseconds</source>
        <translation>밀리초</translation>
    </message>
    <message>
        <source>Batch number</source>
        <translation>배치 번호</translation>
    </message>
    <message>
        <source>Photo type (extension)</source>
        <translation>사진 종류 (확장자)</translation>
    </message>
    <message>
        <source>Camera group</source>
        <translation>카메라 그룹</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>카메라 이름</translation>
    </message>
    <message>
        <source>Original photo name</source>
        <translation>원래 사진 이름</translation>
    </message>
    <message>
        <source>Camera serial number</source>
        <translation>카메라 일련번호</translation>
    </message>
    <message>
        <source>For more information, visit the documentation website:</source>
        <translation>자세한 내용은 설명서 웹사이트를 참조하십시오:</translation>
    </message>
    <message>
        <source>External API</source>
        <translation>외부 API</translation>
    </message>
    <message>
        <source>Enable External API</source>
        <translation>외부 API 사용</translation>
    </message>
    <message>
        <source>Enable Live view events</source>
        <translation>라이브 뷰 이벤트 사용</translation>
    </message>
    <message>
        <source>Event publisher endpoint:</source>
        <translation>이벤트 게시 엔드포인트:</translation>
    </message>
    <message>
        <source>Request/reply server endpoint:</source>
        <translation>요청/응답 서버 엔드포인트:</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>검증</translation>
    </message>
    <message>
        <source>Filename Validation</source>
        <translation>파일 이름 검증</translation>
    </message>
    <message>
        <source>Enable Filename Validation</source>
        <translation>파일 이름 검증 사용</translation>
    </message>
    <message>
        <source>Regular Expression:</source>
        <translation>정규식:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>This regular expression will be used to validate the final photo filename. If the filename does not match, an error popup will be shown.</source>
        <translation>이 정규식으로 최종 사진 파일 이름을 검증합니다. 파일 이름이 일치하지 않으면 오류 팝업이 표시됩니다.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>단축키</translation>
    </message>
    <message>
        <source>A, S, I, E, Q, M and W select a camera property, T takes a photo, Z takes a multi shot, F auto focuses and R runs the script. These keys do not work while typing in a text field.</source>
        <translation>A, S, I, E, Q, M, W는 카메라 설정을 선택하고, T는 사진을 찍고, Z는 여러 카메라로 동시에 촬영하고, F는 자동 초점을 맞추고, R은 스크립트를 실행합니다. 텍스트 입력란에 입력하는 동안에는 이 키가 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>Also use the legacy single-key shortcuts</source>
        <translation>이전 단일 키 단축키도 사용</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>동작</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <source>Reset the shortcuts to their default keys</source>
        <translation>단축키를 기본 키로 재설정</translation>
    </message>
    <message>
        <source>Reset Shortcuts</source>
        <translation>단축키 재설정</translation>
    </message>
    <message>
        <source>Reset options to their default values</source>
        <translation>옵션을 기본값으로 재설정</translation>
    </message>
    <message>
        <source>Reset Options</source>
        <translation>옵션 재설정</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>PhotoDBWidget</name>
    <message>
        <source>Photos</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Selected Photo</source>
        <translation>선택한 사진</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>찾아보기 ...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>선택한 사진이 없습니다</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>표의 열 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>표의 정보 새로 고침</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>필터 표시</translation>
    </message>
    <message>
        <source>Photo Info</source>
        <translation>사진 정보</translation>
    </message>
    <message>
        <source>Photo Options</source>
        <translation>사진 옵션</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>소리 재생</translation>
    </message>
    <message>
        <source>Wake Screen Saver</source>
        <translation>화면 보호기 해제</translation>
    </message>
    <message>
        <source>Confirm Delete Operations</source>
        <translation>삭제 전에 확인</translation>
    </message>
    <message>
        <source>Delete Files From Disk</source>
        <translation>디스크에서 파일 삭제</translation>
    </message>
    <message>
        <source>Photo Metadata</source>
        <translation>사진 메타데이터</translation>
    </message>
    <message>
        <source>Add Metadata to Photos</source>
        <translation>사진에 메타데이터 추가</translation>
    </message>
    <message>
        <source>Write the selected photo attributes into each photo&apos;s metadata</source>
        <translation>선택한 사진 속성을 각 사진의 메타데이터에 기록</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>세션:</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>종류</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>등급</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>숨긴 항목 표시</translation>
    </message>
    <message>
        <source>Batch:</source>
        <translation>배치:</translation>
    </message>
    <message>
        <source>Sort:</source>
        <translation>정렬:</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>역순</translation>
    </message>
    <message>
        <source>Loading photos...</source>
        <translation>사진을 불러오는 중...</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Programs (*)</source>
        <translation>프로그램 (*)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>SessionOptionsWidget</name>
    <message>
        <source>Reset Sequence Number</source>
        <translation>순번 재설정</translation>
    </message>
    <message>
        <source>When application starts</source>
        <translation>애플리케이션 시작 시</translation>
    </message>
    <message>
        <source>When Session changes</source>
        <translation>세션이 바뀔 때</translation>
    </message>
    <message>
        <source>Reset Batch Number</source>
        <translation>배치 번호 재설정</translation>
    </message>
    <message>
        <source>Clear Text Fields</source>
        <translation>텍스트 입력란 지우기</translation>
    </message>
    <message>
        <source>Autofill From Clipboard</source>
        <translation>클립보드에서 자동 채우기</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>세션 이름</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>고유 태그</translation>
    </message>
    <message>
        <source>Filename Correction</source>
        <translation>파일 이름 수정</translation>
    </message>
    <message>
        <source>Allow spaces in filename</source>
        <translation>파일 이름에 공백 허용</translation>
    </message>
    <message>
        <source>Session Options</source>
        <translation>세션 옵션</translation>
    </message>
</context>
<context>
    <name>SessionWidget</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Batch number is out of sync</source>
        <translation>배치 번호가 동기화되지 않았습니다</translation>
    </message>
    <message>
        <source>Batch Number:</source>
        <translation>배치 번호:</translation>
    </message>
    <message>
        <source>Session Name:</source>
        <translation>세션 이름:</translation>
    </message>
    <message>
        <source>Clear Session Name</source>
        <translation>세션 이름 지우기</translation>
    </message>
    <message>
        <source>Paste contents from clipboard</source>
        <translation>클립보드 내용 붙여넣기</translation>
    </message>
    <message>
        <source>Session Number:</source>
        <translation>세션 번호:</translation>
    </message>
    <message>
        <source>Sequence Number:</source>
        <translation>순번:</translation>
    </message>
    <message>
        <source>Unique Tag:</source>
        <translation>고유 태그:</translation>
    </message>
    <message>
        <source>Clear Unique Tag</source>
        <translation>고유 태그 지우기</translation>
    </message>
    <message>
        <source>Barcode:</source>
        <translation>바코드:</translation>
    </message>
    <message>
        <source>Clear Barcode</source>
        <translation>바코드 지우기</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Resync Batch Number</source>
        <translation>배치 번호 다시 동기화</translation>
    </message>
    <message>
        <source>Download Folder</source>
        <translation>다운로드 폴더</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>선택 ...</translation>
    </message>
    <message>
        <source>The download folder cannot be written: photos are saved in %1</source>
        <translation>다운로드 폴더에 쓸 수 없습니다. 사진은 %1에 저장됩니다</translation>
    </message>
</context>
<context>
    <name>TableColumns</name>
    <message>
        <source>Origin</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가 시각</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>노드</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>제조사</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB 속도</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>라이브 뷰</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>셔터</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>노출 +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>촬영 모드</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>측광</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>WB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>미러 잠금</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>픽셀 시프트</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>파워 줌</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>트리거 번호</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>주소</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>송신 속도</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>대역폭</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>지연 시간</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>디스크 공간</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>메모리 사용량</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>플랫폼</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>가동 시간</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>이름 및 위치</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>세션 번호</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>세션 이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>셔터 속도</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>초점 거리</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>촬영 시각</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>등급</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>이미지 여부</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>저장 여부</translation>
    </message>
</context>
<context>
    <name>TriggerControls</name>
    <message>
        <source>Shutter Button</source>
        <translation>셔터 버튼</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>반누름</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>완전 누름</translation>
    </message>
    <message>
        <source>Press</source>
        <translation>누르기</translation>
    </message>
    <message>
        <source>Synchronised Trigger</source>
        <translation>동기화 트리거</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Engage</source>
        <translation>잠금</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>해제</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>트리거</translation>
    </message>
    <message>
        <source>Latch Control</source>
        <translation>잠금 제어</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>파워 줌</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>광각</translation>
    </message>
    <message>
        <source>Tele</source>
        <translation>망원</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>트리거 제어</translation>
    </message>
    <message>
        <source>Delay between trigger release:</source>
        <translation>트리거 간 지연:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Index:</source>
        <translation>번호:</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>위치:</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Checking for Updates</source>
        <translation>업데이트 확인 중</translation>
    </message>
    <message>
        <source>Contacting the update server. Please wait...</source>
        <translation>업데이트 서버에 연결하는 중입니다. 잠시 기다리십시오...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>You&apos;re Up to Date</source>
        <translation>최신 상태입니다</translation>
    </message>
    <message>
        <source>You have the latest version of APPNAME.</source>
        <translation>최신 버전의 APPNAME을(를) 사용하고 있습니다.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>업데이트 사용 가능</translation>
    </message>
    <message>
        <source>A new version of APPNAME is available.</source>
        <translation>APPNAME의 새 버전을 사용할 수 있습니다.</translation>
    </message>
    <message>
        <source>Release Notes</source>
        <translation>릴리스 노트</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>나중에 알림</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>업데이트 설치</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>업데이트 다운로드 중</translation>
    </message>
    <message>
        <source>Downloading the new version. This may take a few minutes.</source>
        <translation>새 버전을 다운로드하는 중입니다. 몇 분 정도 걸릴 수 있습니다.</translation>
    </message>
    <message>
        <source>Update Ready to Install</source>
        <translation>업데이트 설치 준비 완료</translation>
    </message>
    <message>
        <source>The update has been downloaded and verified. APPNAME will quit and the installer will start.</source>
        <translation>업데이트를 다운로드하고 검증했습니다. APPNAME을(를) 종료하고 설치 프로그램을 시작합니다.</translation>
    </message>
    <message>
        <source>Install Now</source>
        <translation>지금 설치</translation>
    </message>
    <message>
        <source>Update Failed</source>
        <translation>업데이트 실패</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>다시 시도</translation>
    </message>
</context>
<context>
    <name>WarningDialog</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>First Line.

Second Line.</source>
        <translation>첫 번째 줄.

두 번째 줄.</translation>
    </message>
    <message>
        <source>Do not show this warning again</source>
        <translation>이 경고를 다시 표시하지 않음</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ob::AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>%1 정보</translation>
    </message>
</context>
<context>
    <name>ob::Actions</name>
    <message>
        <source>Rename Camera</source>
        <translation>카메라 이름 바꾸기</translation>
    </message>
    <message>
        <source>Specify new name for camera:</source>
        <translation>카메라의 새 이름 입력:</translation>
    </message>
    <message>
        <source>Set Camera Group</source>
        <translation>카메라 그룹 설정</translation>
    </message>
    <message>
        <source>Specify new group for camera:</source>
        <translation>카메라의 새 그룹 입력:</translation>
    </message>
    <message>
        <source>Set Camera Trigger Index</source>
        <translation>카메라 트리거 번호 설정</translation>
    </message>
    <message>
        <source>Specify new trigger index for camera:</source>
        <translation>카메라의 새 트리거 번호 입력:</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>노드 이름 바꾸기</translation>
    </message>
    <message>
        <source>Specify new name for node:</source>
        <translation>노드의 새 이름 입력:</translation>
    </message>
    <message>
        <source>Add Node</source>
        <translation>노드 추가</translation>
    </message>
    <message>
        <source>Specify IP address of node:</source>
        <translation>노드의 IP 주소 입력:</translation>
    </message>
    <message>
        <source>Rename Photo</source>
        <translation>사진 이름 바꾸기</translation>
    </message>
    <message>
        <source>Specify new name for photo:</source>
        <translation>사진의 새 이름 입력:</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 경고</translation>
    </message>
    <message>
        <source>This will delete photo &apos;%1&apos; and all subsequent photos, and rollback to before they were taken.
Are you sure you want to continue?</source>
        <translation>사진 &apos;%1&apos;과(와) 그 이후의 모든 사진을 삭제하고 촬영 전 상태로 되돌립니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>The photo could not be renamed. Its file and its name are unchanged; the log says why.</source>
        <translation>사진의 이름을 바꿀 수 없습니다. 파일과 이름은 그대로입니다. 이유는 로그에 있습니다.</translation>
    </message>
</context>
<context>
    <name>ob::AddPresetDialog</name>
    <message>
        <source>Aperture</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>셔터 속도</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exposure +/-</source>
        <translation>노출 보정 +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>측광 모드</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>화이트 밸런스</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Focus Mode</source>
        <translation>초점 모드</translation>
    </message>
    <message>
        <source>Drive Mode</source>
        <translation>드라이브 모드</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>Control Mode</source>
        <translation>제어 모드</translation>
    </message>
    <message>
        <source>Mirror Lockup</source>
        <translation>미러 잠금</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>픽셀 시프트</translation>
    </message>
    <message>
        <source>Unable to add camera preset</source>
        <translation>카메라 프리셋을 추가할 수 없습니다</translation>
    </message>
    <message>
        <source>Please connect a camera first, so that available camera settings can be retrieved.</source>
        <translation>사용 가능한 카메라 설정을 가져올 수 있도록 먼저 카메라를 연결하십시오.</translation>
    </message>
    <message>
        <source>The camera preset &apos;%1&apos; could not be stored; the presets stored before are unchanged.</source>
        <translation>카메라 프리셋 &apos;%1&apos;을(를) 저장할 수 없습니다. 이전에 저장한 프리셋은 바뀌지 않았습니다.</translation>
    </message>
</context>
<context>
    <name>ob::BackupWidget</name>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Backup Now</source>
        <translation>지금 백업</translation>
    </message>
    <message>
        <source>Cancel Backup</source>
        <translation>백업 취소</translation>
    </message>
    <message>
        <source>Browse ...</source>
        <translation>찾아보기 ...</translation>
    </message>
    <message>
        <source>No photos backed up</source>
        <translation>백업된 사진이 없습니다</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>표의 정보 새로 고침</translation>
    </message>
    <message>
        <source>Backup Options</source>
        <translation>백업 옵션</translation>
    </message>
    <message>
        <source>Enable Auto Backup</source>
        <translation>자동 백업 사용</translation>
    </message>
    <message>
        <source>Overwrite Existing</source>
        <translation>기존 파일 덮어쓰기</translation>
    </message>
    <message>
        <source>Backup Location</source>
        <translation>백업 위치</translation>
    </message>
    <message>
        <source>Select ...</source>
        <translation>선택 ...</translation>
    </message>
    <message>
        <source>1 photo backed up</source>
        <translation>사진 1장 백업됨</translation>
    </message>
    <message>
        <source>%1 photos backed up</source>
        <translation>사진 %1장 백업됨</translation>
    </message>
    <message>
        <source>Backup Folder</source>
        <translation>백업 폴더</translation>
    </message>
    <message>
        <source>The backup location is a file, not a folder:
%1</source>
        <translation>백업 위치가 폴더가 아니라 파일입니다:
%1</translation>
    </message>
    <message>
        <source>Select the folder to use for backing up photos</source>
        <translation>사진 백업에 사용할 폴더 선택</translation>
    </message>
    <message>
        <source>No backup folder set: choose one in the backup options</source>
        <translation>백업 폴더가 설정되지 않았습니다: 백업 옵션에서 선택하세요</translation>
    </message>
    <message>
        <source>%1 backed up, %2 pending, %3 failed</source>
        <translation>백업됨 %1, 대기 중 %2, 실패 %3</translation>
    </message>
    <message>
        <source>Last backup failure: %1</source>
        <translation>마지막 백업 실패: %1</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeDBWidget</name>
    <message>
        <source>Barcodes</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Selected Barcode</source>
        <translation>선택한 바코드</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>QR Code Generator</source>
        <translation>QR 코드 생성기</translation>
    </message>
    <message>
        <source>No barcodes selected</source>
        <translation>선택한 바코드가 없습니다</translation>
    </message>
    <message>
        <source>Show hidden</source>
        <translation>숨긴 항목 표시</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>표의 열 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>표의 정보 새로 고침</translation>
    </message>
    <message>
        <source>Barcode Info</source>
        <translation>바코드 정보</translation>
    </message>
    <message>
        <source>Barcode Options</source>
        <translation>바코드 옵션</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes</source>
        <translation>바코드 자동 스캔</translation>
    </message>
    <message>
        <source>Play Sound After Scan</source>
        <translation>스캔 후 소리 재생</translation>
    </message>
    <message>
        <source>Restrict Barcode Format:</source>
        <translation>바코드 형식 제한:</translation>
    </message>
    <message>
        <source>Limit to Camera:</source>
        <translation>카메라로 제한:</translation>
    </message>
    <message>
        <source>Hide selected barcodes</source>
        <translation>선택한 바코드 숨기기</translation>
    </message>
    <message>
        <source>Hide all barcodes</source>
        <translation>모든 바코드 숨기기</translation>
    </message>
    <message>
        <source>Unhide selected barcodes</source>
        <translation>선택한 바코드 숨기기 해제</translation>
    </message>
    <message>
        <source>Unhide all barcodes</source>
        <translation>모든 바코드 숨기기 해제</translation>
    </message>
    <message>
        <source>Delete selected barcodes</source>
        <translation>선택한 바코드 삭제</translation>
    </message>
    <message>
        <source>Delete all barcodes</source>
        <translation>모든 바코드 삭제</translation>
    </message>
    <message numerus="yes">
        <source>%n barcode(s), %1 selected</source>
        <translation>
            <numerusform>바코드 %n개, %1개 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to launch QR Code Generator app</source>
        <translation>QR 코드 생성기를 실행하지 못했습니다</translation>
    </message>
    <message>
        <source>Unable to find QR Code Generator app.
Please check that it has been installed.</source>
        <translation>QR 코드 생성기를 찾을 수 없습니다.
설치되어 있는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeGridModel</name>
    <message>
        <source>Origin</source>
        <translation>출처</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가 시각</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
</context>
<context>
    <name>ob::BarcodeMenu</name>
    <message>
        <source>Activate</source>
        <translation>활성화</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>사진 보기</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>숨기기 해제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>ob::CLIApplication</name>
    <message>
        <source>Browse Photos</source>
        <translation>사진 찾아보기</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>로그 파일 위치 열기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>ob::CameraDBWidget</name>
    <message>
        <source>Cameras</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Selected Camera</source>
        <translation>선택한 카메라</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>포맷</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <source>Clocks</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>감지</translation>
    </message>
    <message>
        <source>Add Debug Camera</source>
        <translation>디버그 카메라 추가</translation>
    </message>
    <message>
        <source>No cameras selected</source>
        <translation>선택한 카메라가 없습니다</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>표의 열 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>표의 정보 새로 고침</translation>
    </message>
    <message>
        <source>Show Filters</source>
        <translation>필터 표시</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>그룹:</translation>
    </message>
    <message>
        <source>Node:</source>
        <translation>노드:</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>카메라 옵션</translation>
    </message>
    <message>
        <source>Auto Connect Cameras</source>
        <translation>카메라 자동 연결</translation>
    </message>
    <message>
        <source>Auto Synchronise Time</source>
        <translation>시간 자동 동기화</translation>
    </message>
    <message>
        <source>Auto Import Photos</source>
        <translation>사진 자동 가져오기</translation>
    </message>
    <message>
        <source>Show Warning for Camera Settings Mismatch</source>
        <translation>카메라 설정 불일치 경고 표시</translation>
    </message>
    <message>
        <source>Show Popup Window for Camera Disconnection</source>
        <translation>카메라 연결이 끊기면 팝업 창 표시</translation>
    </message>
    <message>
        <source>Default Camera Settings</source>
        <translation>기본 카메라 설정</translation>
    </message>
    <message>
        <source>Camera Storage:</source>
        <translation>카메라 저장 위치:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>제어 모드:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>초점 모드:</translation>
    </message>
    <message>
        <source>Check camera clocks</source>
        <translation>카메라 시계 확인</translation>
    </message>
    <message>
        <source>Synchronise to local time</source>
        <translation>로컬 시간으로 동기화</translation>
    </message>
    <message>
        <source>Format selected cameras</source>
        <translation>선택한 카메라 포맷</translation>
    </message>
    <message>
        <source>Format all cameras</source>
        <translation>모든 카메라 포맷</translation>
    </message>
    <message>
        <source>Import photos from selected cameras</source>
        <translation>선택한 카메라에서 사진 가져오기</translation>
    </message>
    <message>
        <source>Import photos from all cameras</source>
        <translation>모든 카메라에서 사진 가져오기</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s), %1 selected</source>
        <translation>
            <numerusform>카메라 %n대, %1대 선택됨</numerusform>
        </translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>ob::CameraGridModel</name>
    <message>
        <source>Yes</source>
        <translation>예</translation>
    </message>
    <message>
        <source>No</source>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>그룹</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>노드</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>제조사</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>일련번호</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전원</translation>
    </message>
    <message>
        <source>USB Rate</source>
        <translation>USB 속도</translation>
    </message>
    <message>
        <source>Batch</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>Live View</source>
        <translation>라이브 뷰</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>Shutter</source>
        <translation>셔터</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Exp +/-</source>
        <translation>노출 +/-</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>촬영 모드</translation>
    </message>
    <message>
        <source>Metering</source>
        <translation>측광</translation>
    </message>
    <message>
        <source>WB</source>
        <translation>WB</translation>
    </message>
    <message>
        <source>Colour Temp</source>
        <translation>색온도</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>초점</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>드라이브</translation>
    </message>
    <message>
        <source>Storage</source>
        <translation>저장 위치</translation>
    </message>
    <message>
        <source>MLU</source>
        <translation>미러 잠금</translation>
    </message>
    <message>
        <source>Pixel Shift</source>
        <translation>픽셀 시프트</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>제어</translation>
    </message>
    <message>
        <source>Power Zoom</source>
        <translation>파워 줌</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>카드</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>Trigger Index</source>
        <translation>트리거 번호</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
</context>
<context>
    <name>ob::CameraListModel</name>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>제조사</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>일련번호</translation>
    </message>
</context>
<context>
    <name>ob::CameraLostDialog</name>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
</context>
<context>
    <name>ob::CameraMenu</name>
    <message>
        <source>Shoot</source>
        <translation>촬영</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>연결</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>연결 해제</translation>
    </message>
    <message>
        <source>Identify</source>
        <translation>식별</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Rename Node</source>
        <translation>노드 이름 바꾸기</translation>
    </message>
    <message>
        <source>Set Group</source>
        <translation>그룹 설정</translation>
    </message>
    <message>
        <source>Set Trigger Index</source>
        <translation>트리거 번호 설정</translation>
    </message>
    <message>
        <source>Import Photos</source>
        <translation>사진 가져오기</translation>
    </message>
    <message>
        <source>Set Orientation</source>
        <translation>방향 설정</translation>
    </message>
    <message>
        <source>Apply Preset</source>
        <translation>프리셋 적용</translation>
    </message>
    <message>
        <source>Select in Camera Controls</source>
        <translation>카메라 제어에서 선택</translation>
    </message>
    <message>
        <source>View Latest Photo</source>
        <translation>최신 사진 보기</translation>
    </message>
</context>
<context>
    <name>ob::CleanDialog</name>
    <message>
        <source>Please confirm you really want to clean selected nodes.</source>
        <translation>선택한 노드를 정말 정리할지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>ob::DashboardOptionsWidget</name>
    <message>
        <source>UI</source>
        <translation>UI</translation>
    </message>
    <message>
        <source>Show Photos</source>
        <translation>사진 표시</translation>
    </message>
</context>
<context>
    <name>ob::DashboardWidget</name>
    <message>
        <source>ALL</source>
        <translation>전체</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>전원</translation>
    </message>
    <message numerus="yes">
        <source>, %n did not deliver the last photo</source>
        <translation>
            <numerusform>, %n대가 마지막 사진을 전달하지 않음</numerusform>
        </translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>라이브 뷰</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>라이브 뷰: 검토 %1</translation>
    </message>
    <message>
        <source>NO PHOTO</source>
        <translation>사진 없음</translation>
    </message>
</context>
<context>
    <name>ob::DeleteDialog</name>
    <message>
        <source>This will delete ALL photos.</source>
        <translation>모든 사진을 삭제합니다.</translation>
    </message>
    <message>
        <source>This will delete 1 photo.</source>
        <translation>사진 1장을 삭제합니다.</translation>
    </message>
    <message>
        <source>This will delete %1 photos.</source>
        <translation>사진 %1장을 삭제합니다.</translation>
    </message>
</context>
<context>
    <name>ob::DisplayOptionsPage</name>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>사진 EXIF의 회전 적용</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>카메라 메타데이터의 회전 적용</translation>
    </message>
</context>
<context>
    <name>ob::ErrorDialog</name>
    <message>
        <source>%1 Error</source>
        <translation>%1 오류</translation>
    </message>
    <message>
        <source>An error has caused %1 to close</source>
        <translation>오류로 인해 %1이(가) 종료되었습니다</translation>
    </message>
    <message>
        <source>Log file does not exist: </source>
        <translation>로그 파일이 없습니다: </translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1바이트</translation>
    </message>
    <message>
        <source>The log file is larger than %1; its last lines follow. The whole log: %2</source>
        <translation>로그 파일이 %1보다 큽니다. 마지막 줄들을 표시합니다. 전체 로그: %2</translation>
    </message>
</context>
<context>
    <name>ob::FilmstripOptionsWidget</name>
    <message>
        <source>Layout</source>
        <translation>레이아웃</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>가로</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>세로</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>격자</translation>
    </message>
    <message>
        <source>Layout Mode:</source>
        <translation>레이아웃 모드:</translation>
    </message>
    <message>
        <source>Thumbnail Size:</source>
        <translation>썸네일 크기:</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>UI</translation>
    </message>
    <message>
        <source>Show Photo details</source>
        <translation>사진 세부 정보 표시</translation>
    </message>
</context>
<context>
    <name>ob::FormatDialog</name>
    <message>
        <source>Please confirm you really want to format the memory cards.</source>
        <translation>메모리 카드를 정말 포맷할지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>ob::GUIApplication</name>
    <message>
        <source>Show Window</source>
        <translation>창 표시</translation>
    </message>
    <message>
        <source>Browse Photos</source>
        <translation>사진 찾아보기</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>로그 파일 위치 열기</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Auto Scan Barcodes is enabled</source>
        <translation>바코드 자동 스캔이 켜져 있습니다</translation>
    </message>
    <message>
        <source>Automatic barcode scanning increases the time it takes to save and then view photos.

It is recommended to disable this feature unless its really needed.</source>
        <translation>바코드 자동 스캔을 사용하면 사진을 저장하고 표시하는 데 시간이 더 걸립니다.

꼭 필요한 경우가 아니면 이 기능을 끄는 것이 좋습니다.</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 경고</translation>
    </message>
    <message>
        <source>The External API could not be opened:
%1

API clients cannot reach this program until the API&apos;s address is free or changed in the Options.</source>
        <translation>외부 API를 열 수 없습니다:
%1

API 주소가 비거나 옵션에서 변경될 때까지 API 클라이언트는 이 프로그램에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The folder could not be opened. The log files are in:
%1</source>
        <translation>폴더를 열 수 없습니다. 로그 파일 위치:
%1</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewOptionsWidget</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Show Live View From</source>
        <translation>라이브 뷰 소스</translation>
    </message>
    <message>
        <source>Active Camera</source>
        <translation>활성 카메라</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>UI</translation>
    </message>
    <message>
        <source>Focus Live View with mouse wheel</source>
        <translation>마우스 휠로 라이브 뷰 초점 맞추기</translation>
    </message>
    <message>
        <source>Show Live View indicator</source>
        <translation>라이브 뷰 표시기 표시</translation>
    </message>
    <message>
        <source>Show Live View statistics</source>
        <translation>라이브 뷰 통계 표시</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Apply rotation from Photo EXIF</source>
        <translation>사진 EXIF의 회전 적용</translation>
    </message>
    <message>
        <source>Apply rotation from Camera Metadata</source>
        <translation>카메라 메타데이터의 회전 적용</translation>
    </message>
    <message>
        <source>Mirror Image</source>
        <translation>좌우 반전</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>밝기 높이기</translation>
    </message>
    <message>
        <source>Image Overlay</source>
        <translation>이미지 오버레이</translation>
    </message>
    <message>
        <source>Show Overlay</source>
        <translation>오버레이 표시</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>이미지 선택</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>격자 오버레이</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>격자 표시</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Select Overlay Image</source>
        <translation>오버레이 이미지 선택</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
</context>
<context>
    <name>ob::LiveviewWidget</name>
    <message>
        <source>ZOOM REGION</source>
        <translation>확대 영역</translation>
    </message>
    <message>
        <source>FULL SENSOR</source>
        <translation>전체 센서</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF 영역</translation>
    </message>
    <message>
        <source>FOCUS</source>
        <translation>초점</translation>
    </message>
</context>
<context>
    <name>ob::LogWidget</name>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
    <message>
        <source>Locate Log File</source>
        <translation>로그 파일 위치 열기</translation>
    </message>
    <message>
        <source>Log Levels</source>
        <translation>로그 수준</translation>
    </message>
    <message>
        <source>Line history:</source>
        <translation>기록할 줄 수:</translation>
    </message>
    <message>
        <source>The maximum number of lines that will be stored</source>
        <translation>저장할 최대 줄 수</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
</context>
<context>
    <name>ob::LoupeWidget</name>
    <message>
        <source>Loupe</source>
        <translation>확대경</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Decrease Magnification</source>
        <translation>배율 낮추기</translation>
    </message>
    <message>
        <source>Increase Magnification</source>
        <translation>배율 높이기</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>UI</translation>
    </message>
    <message>
        <source>Show Photo Name</source>
        <translation>사진 이름 표시</translation>
    </message>
    <message>
        <source>Show Loupe Info</source>
        <translation>확대경 정보 표시</translation>
    </message>
</context>
<context>
    <name>ob::MainWindow</name>
    <message>
        <source>About %1 ...</source>
        <translation>%1 정보 ...</translation>
    </message>
    <message>
        <source>Switch Workspace</source>
        <translation>작업 공간 전환</translation>
    </message>
    <message>
        <source>Dock area</source>
        <translation>도킹 영역</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>Dashboard</source>
        <translation>대시보드</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Barcodes</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Camera Controls</source>
        <translation>카메라 제어</translation>
    </message>
    <message>
        <source>Script Controls</source>
        <translation>스크립트 제어</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Session</source>
        <translation>세션</translation>
    </message>
    <message>
        <source>Trigger Controls</source>
        <translation>트리거 제어</translation>
    </message>
    <message>
        <source>Filmstrip</source>
        <translation>필름 스트립</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>로그</translation>
    </message>
    <message>
        <source>Loupe %1</source>
        <translation>확대경 %1</translation>
    </message>
    <message>
        <source>Live View %1</source>
        <translation>라이브 뷰 %1</translation>
    </message>
    <message>
        <source>%1 Warning</source>
        <translation>%1 경고</translation>
    </message>
    <message>
        <source>The photo did not pass filename validation:
%1</source>
        <translation>사진이 파일 이름 검증을 통과하지 못했습니다:
%1</translation>
    </message>
    <message>
        <source>Select the folder to get simulated photos</source>
        <translation>시뮬레이션 사진 폴더 선택</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Save Workspace</source>
        <translation>작업 공간 저장</translation>
    </message>
    <message>
        <source>Specify name for new workspace:</source>
        <translation>새 작업 공간 이름 입력:</translation>
    </message>
    <message>
        <source>Delete Workspace</source>
        <translation>작업 공간 삭제</translation>
    </message>
    <message>
        <source>Select workspace to delete:</source>
        <translation>삭제할 작업 공간 선택:</translation>
    </message>
</context>
<context>
    <name>ob::NetworkWarning</name>
    <message>
        <source>Enable network connection</source>
        <translation>네트워크 연결 사용</translation>
    </message>
    <message>
        <source>Other computers on the network will be able to control this computer&apos;s cameras and fetch its photos, without authentication. Only enable this on a network you trust.

Enable the network connection?</source>
        <translation>네트워크의 다른 컴퓨터가 인증 없이 이 컴퓨터의 카메라를 제어하고 사진을 가져갈 수 있게 됩니다. 신뢰할 수 있는 네트워크에서만 사용하십시오.

네트워크 연결을 사용하시겠습니까?</translation>
    </message>
    <message>
        <source>Open the External API to the network</source>
        <translation>외부 API를 네트워크에 공개</translation>
    </message>
    <message>
        <source>The External API will listen on %1, which other computers can reach. It then takes commands from the network without authentication: anyone who reaches this computer can take photos, delete photos and change settings. Only enable this on a network you trust.

Enable the External API there?</source>
        <translation>외부 API가 다른 컴퓨터에서 접근할 수 있는 %1에서 수신 대기합니다. 그러면 인증 없이 네트워크의 명령을 받아들이므로, 이 컴퓨터에 접근할 수 있는 누구나 사진을 찍고, 사진을 삭제하고, 설정을 바꿀 수 있습니다. 신뢰할 수 있는 네트워크에서만 사용하십시오.

그곳에서 외부 API를 사용하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>ob::NodeDBWidget</name>
    <message>
        <source>Network</source>
        <translation>네트워크</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Selected Node</source>
        <translation>선택한 노드</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Add Node ...</source>
        <translation>노드 추가 ...</translation>
    </message>
    <message>
        <source>Cancel Transfers</source>
        <translation>전송 취소</translation>
    </message>
    <message>
        <source>No nodes selected</source>
        <translation>선택한 노드가 없습니다</translation>
    </message>
    <message>
        <source>Show absent</source>
        <translation>연결되지 않은 노드 표시</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>열</translation>
    </message>
    <message>
        <source>Show or hide specific table columns</source>
        <translation>표의 열 표시 또는 숨기기</translation>
    </message>
    <message>
        <source>Refresh information in table</source>
        <translation>표의 정보 새로 고침</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>주소:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>포트:</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>노드:</translation>
    </message>
    <message>
        <source>Cameras:</source>
        <translation>카메라:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>대역폭:</translation>
    </message>
    <message>
        <source>Transfers:</source>
        <translation>전송:</translation>
    </message>
    <message>
        <source>Local Node</source>
        <translation>로컬 노드</translation>
    </message>
    <message>
        <source>Listen for Live View</source>
        <translation>라이브 뷰 수신</translation>
    </message>
    <message>
        <source>Receive live view updates from other network nodes</source>
        <translation>다른 네트워크 노드의 라이브 뷰 수신</translation>
    </message>
    <message>
        <source>Enable network priority</source>
        <translation>네트워크 우선 처리 사용</translation>
    </message>
    <message>
        <source>Prioritise processing of network messages instead of GUI events</source>
        <translation>GUI 이벤트보다 네트워크 메시지 처리를 우선</translation>
    </message>
    <message>
        <source>Network mode:</source>
        <translation>네트워크 모드:</translation>
    </message>
    <message>
        <source>Sync photos:</source>
        <translation>사진 동기화:</translation>
    </message>
    <message>
        <source>Enable network connection</source>
        <translation>네트워크 연결 사용</translation>
    </message>
    <message>
        <source>Connect/disconnect this node from the network</source>
        <translation>이 노드를 네트워크에 연결/연결 해제</translation>
    </message>
    <message>
        <source>Send discovery broadcasts</source>
        <translation>검색 브로드캐스트 보내기</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
    <message>
        <source>Interface:</source>
        <translation>네트워크 인터페이스:</translation>
    </message>
    <message>
        <source>Discovery mode:</source>
        <translation>검색 모드:</translation>
    </message>
    <message>
        <source>Multicast group:</source>
        <translation>멀티캐스트 그룹:</translation>
    </message>
    <message>
        <source>Max transfers:</source>
        <translation>최대 전송 수:</translation>
    </message>
    <message>
        <source>Transfer size:</source>
        <translation>전송 크기:</translation>
    </message>
    <message>
        <source>Node timeout:</source>
        <translation>노드 시간 제한:</translation>
    </message>
    <message>
        <source>Clean selected nodes</source>
        <translation>선택한 노드 정리</translation>
    </message>
    <message>
        <source>Clean local node</source>
        <translation>로컬 노드 정리</translation>
    </message>
    <message>
        <source>Clean remote nodes</source>
        <translation>원격 노드 정리</translation>
    </message>
    <message>
        <source>Clean all nodes</source>
        <translation>모든 노드 정리</translation>
    </message>
    <message>
        <source>%1 connected (%2 pending, %3 unresponsive)</source>
        <translation>%1개 연결됨 (대기 중 %2, 응답 없음 %3)</translation>
    </message>
    <message>
        <source>%1 connected (%2 available, %3 lost)</source>
        <translation>%1대 연결됨 (사용 가능 %2, 끊김 %3)</translation>
    </message>
    <message>
        <source>%1 MB/sec (%2 in, %3 out)</source>
        <translation>%1 MB/초 (수신 %2, 송신 %3)</translation>
    </message>
    <message>
        <source>%1 pending (%2 active)</source>
        <translation>대기 중 %1개 (진행 중 %2개)</translation>
    </message>
    <message numerus="yes">
        <source>%n node(s), %1 selected</source>
        <translation>
            <numerusform>노드 %n개, %1개 선택됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::NodeGridModel</name>
    <message>
        <source>Status</source>
        <translation>상태</translation>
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
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>연결됨</translation>
    </message>
    <message>
        <source>Photos</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>TX Rate</source>
        <translation>송신 속도</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>대역폭</translation>
    </message>
    <message>
        <source>Latency</source>
        <translation>지연 시간</translation>
    </message>
    <message>
        <source>Disk Space</source>
        <translation>디스크 공간</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>메모리 사용량</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>버전</translation>
    </message>
    <message>
        <source>Platform</source>
        <translation>플랫폼</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>시계</translation>
    </message>
    <message>
        <source>Up Time</source>
        <translation>가동 시간</translation>
    </message>
</context>
<context>
    <name>ob::NodeMenu</name>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Reconnect</source>
        <translation>다시 연결</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>정리</translation>
    </message>
    <message>
        <source>Remove Node</source>
        <translation>노드 제거</translation>
    </message>
    <message>
        <source>Transfer Log</source>
        <translation>로그 전송</translation>
    </message>
    <message>
        <source>Set Network Mode</source>
        <translation>네트워크 모드 설정</translation>
    </message>
</context>
<context>
    <name>ob::NoticeDialog</name>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>ob::OptionsDialog</name>
    <message>
        <source>%1 Options</source>
        <translation>%1 옵션</translation>
    </message>
    <message>
        <source>Reset All Options</source>
        <translation>모든 옵션 재설정</translation>
    </message>
    <message>
        <source>This will reset all options to their default values.</source>
        <translation>모든 옵션을 기본값으로 재설정합니다.</translation>
    </message>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>다운로드한 사진을 저장할 폴더 선택</translation>
    </message>
    <message>
        <source>Select the external editor</source>
        <translation>외부 편집기 선택</translation>
    </message>
    <message>
        <source>Regular expression is empty</source>
        <translation>정규식이 비어 있습니다</translation>
    </message>
    <message>
        <source>Regular expression is valid</source>
        <translation>정규식이 올바릅니다</translation>
    </message>
    <message>
        <source>Regular expression is invalid</source>
        <translation>정규식이 올바르지 않습니다</translation>
    </message>
    <message>
        <source>%1 is already used by %2</source>
        <translation>%1은(는) 이미 %2에서 사용 중입니다</translation>
    </message>
    <message>
        <source>%1 is the legacy shortcut for %2. Switch the legacy shortcuts off to use it.</source>
        <translation>%1은(는) %2의 이전 단축키입니다. 사용하려면 이전 단축키를 끄십시오.</translation>
    </message>
    <message>
        <source>%1 will not work while typing in a text field, such as the barcode field.</source>
        <translation>바코드 입력란 같은 텍스트 입력란에 입력하는 동안에는 %1이(가) 작동하지 않습니다.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Removed, as the legacy shortcuts use the same keys: %1</source>
        <translation>이전 단축키가 같은 키를 사용하므로 제거됨: %1</translation>
    </message>
    <message>
        <source>Shortcuts reset to their defaults. Press Apply or OK to keep them.</source>
        <translation>단축키가 기본값으로 재설정되었습니다. 유지하려면 적용 또는 확인을 누르십시오.</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Camera property</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Live view focus</source>
        <translation>라이브 뷰 초점</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>사진 찍기</translation>
    </message>
    <message>
        <source>Auto focus</source>
        <translation>자동 초점</translation>
    </message>
    <message>
        <source>Take multi camera photos</source>
        <translation>여러 카메라로 사진 찍기</translation>
    </message>
    <message>
        <source>Run script</source>
        <translation>스크립트 실행</translation>
    </message>
    <message>
        <source>Press and release shutter button</source>
        <translation>셔터 버튼 누르고 떼기</translation>
    </message>
    <message>
        <source>Connect camera</source>
        <translation>카메라 연결</translation>
    </message>
    <message>
        <source>Disconnect camera</source>
        <translation>카메라 연결 해제</translation>
    </message>
    <message>
        <source>Identify camera</source>
        <translation>카메라 식별</translation>
    </message>
    <message>
        <source>Detect cameras</source>
        <translation>카메라 감지</translation>
    </message>
    <message>
        <source>Increment aperture</source>
        <translation>다음 조리개 값</translation>
    </message>
    <message>
        <source>Decrement aperture</source>
        <translation>이전 조리개 값</translation>
    </message>
    <message>
        <source>Increment shutter speed</source>
        <translation>다음 셔터 속도</translation>
    </message>
    <message>
        <source>Decrement shutter speed</source>
        <translation>이전 셔터 속도</translation>
    </message>
    <message>
        <source>Increment ISO</source>
        <translation>다음 ISO 값</translation>
    </message>
    <message>
        <source>Decrement ISO</source>
        <translation>이전 ISO 값</translation>
    </message>
    <message>
        <source>Increment exposure compensation</source>
        <translation>다음 노출 보정 값</translation>
    </message>
    <message>
        <source>Decrement exposure compensation</source>
        <translation>이전 노출 보정 값</translation>
    </message>
    <message>
        <source>Increment photo quality</source>
        <translation>다음 화질</translation>
    </message>
    <message>
        <source>Decrement photo quality</source>
        <translation>이전 화질</translation>
    </message>
    <message>
        <source>Increment program mode</source>
        <translation>다음 촬영 모드</translation>
    </message>
    <message>
        <source>Decrement program mode</source>
        <translation>이전 촬영 모드</translation>
    </message>
    <message>
        <source>Increment metering mode</source>
        <translation>다음 측광 모드</translation>
    </message>
    <message>
        <source>Decrement metering mode</source>
        <translation>이전 측광 모드</translation>
    </message>
    <message>
        <source>Increment auto focus mode</source>
        <translation>다음 자동 초점 모드</translation>
    </message>
    <message>
        <source>Decrement auto focus mode</source>
        <translation>이전 자동 초점 모드</translation>
    </message>
    <message>
        <source>Increment drive mode</source>
        <translation>다음 드라이브 모드</translation>
    </message>
    <message>
        <source>Decrement drive mode</source>
        <translation>이전 드라이브 모드</translation>
    </message>
    <message>
        <source>Increment white balance</source>
        <translation>다음 화이트 밸런스</translation>
    </message>
    <message>
        <source>Decrement white balance</source>
        <translation>이전 화이트 밸런스</translation>
    </message>
    <message>
        <source>Increment colour temperature</source>
        <translation>다음 색온도</translation>
    </message>
    <message>
        <source>Decrement colour temperature</source>
        <translation>이전 색온도</translation>
    </message>
    <message>
        <source>Increment storage mode</source>
        <translation>다음 저장 모드</translation>
    </message>
    <message>
        <source>Decrement storage mode</source>
        <translation>이전 저장 모드</translation>
    </message>
    <message>
        <source>Increment mirror lockup</source>
        <translation>다음 미러 잠금 설정</translation>
    </message>
    <message>
        <source>Decrement mirror lockup</source>
        <translation>이전 미러 잠금 설정</translation>
    </message>
    <message>
        <source>Increment pixel shift mode</source>
        <translation>다음 픽셀 시프트 모드</translation>
    </message>
    <message>
        <source>Decrement pixel shift mode</source>
        <translation>이전 픽셀 시프트 모드</translation>
    </message>
    <message>
        <source>Increment control mode</source>
        <translation>다음 제어 모드</translation>
    </message>
    <message>
        <source>Decrement control mode</source>
        <translation>이전 제어 모드</translation>
    </message>
    <message>
        <source>Focus nearer, small step</source>
        <translation>초점 가까이, 작은 단계</translation>
    </message>
    <message>
        <source>Focus nearer, medium step</source>
        <translation>초점 가까이, 중간 단계</translation>
    </message>
    <message>
        <source>Focus nearer, large step</source>
        <translation>초점 가까이, 큰 단계</translation>
    </message>
    <message>
        <source>Focus farther, small step</source>
        <translation>초점 멀리, 작은 단계</translation>
    </message>
    <message>
        <source>Focus farther, medium step</source>
        <translation>초점 멀리, 중간 단계</translation>
    </message>
    <message>
        <source>Focus farther, large step</source>
        <translation>초점 멀리, 큰 단계</translation>
    </message>
    <message>
        <source>View photo</source>
        <translation>사진 보기</translation>
    </message>
    <message>
        <source>Download photo</source>
        <translation>사진 다운로드</translation>
    </message>
    <message>
        <source>Reshoot photo with same name</source>
        <translation>같은 이름으로 사진 다시 찍기</translation>
    </message>
    <message>
        <source>Hide photo</source>
        <translation>사진 숨기기</translation>
    </message>
    <message>
        <source>Unhide photo</source>
        <translation>사진 숨기기 해제</translation>
    </message>
    <message>
        <source>Activate barcode</source>
        <translation>바코드 활성화</translation>
    </message>
    <message>
        <source>Toggle full screen</source>
        <translation>전체 화면 전환</translation>
    </message>
    <message>
        <source>Show options window</source>
        <translation>옵션 창 표시</translation>
    </message>
    <message>
        <source>Go to barcode field</source>
        <translation>바코드 입력란으로 이동</translation>
    </message>
    <message>
        <source>Show Preview window</source>
        <translation>미리 보기 창 표시</translation>
    </message>
    <message>
        <source>Show Dashboard window</source>
        <translation>대시보드 창 표시</translation>
    </message>
    <message>
        <source>Show Filmstrip window</source>
        <translation>필름 스트립 창 표시</translation>
    </message>
    <message>
        <source>Show Photos window</source>
        <translation>사진 창 표시</translation>
    </message>
    <message>
        <source>Show Cameras window</source>
        <translation>카메라 창 표시</translation>
    </message>
    <message>
        <source>Show Barcodes window</source>
        <translation>바코드 창 표시</translation>
    </message>
    <message>
        <source>Show Backup window</source>
        <translation>백업 창 표시</translation>
    </message>
    <message>
        <source>Show Network window</source>
        <translation>네트워크 창 표시</translation>
    </message>
    <message>
        <source>Show Camera Controls window</source>
        <translation>카메라 제어 창 표시</translation>
    </message>
    <message>
        <source>Show Script Controls window</source>
        <translation>스크립트 제어 창 표시</translation>
    </message>
    <message>
        <source>Show Trigger Controls window</source>
        <translation>트리거 제어 창 표시</translation>
    </message>
    <message>
        <source>Show Session window</source>
        <translation>세션 창 표시</translation>
    </message>
    <message>
        <source>Show Presets window</source>
        <translation>프리셋 창 표시</translation>
    </message>
    <message>
        <source>Show Loupe 1 window</source>
        <translation>확대경 1 창 표시</translation>
    </message>
    <message>
        <source>Show Loupe 2 window</source>
        <translation>확대경 2 창 표시</translation>
    </message>
    <message>
        <source>Show Live View 1 window</source>
        <translation>라이브 뷰 1 창 표시</translation>
    </message>
    <message>
        <source>Show Live View 2 window</source>
        <translation>라이브 뷰 2 창 표시</translation>
    </message>
    <message>
        <source>Show Live View 3 window</source>
        <translation>라이브 뷰 3 창 표시</translation>
    </message>
    <message>
        <source>Show Live View 4 window</source>
        <translation>라이브 뷰 4 창 표시</translation>
    </message>
    <message>
        <source>Show Log window</source>
        <translation>로그 창 표시</translation>
    </message>
</context>
<context>
    <name>ob::OverlayOptionsPage</name>
    <message>
        <source>Show Live View Overlay</source>
        <translation>라이브 뷰 오버레이 표시</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>투명도</translation>
    </message>
    <message>
        <source>Brightness Boost</source>
        <translation>밝기 높이기</translation>
    </message>
    <message>
        <source>Photo Review Time:</source>
        <translation>사진 검토 시간:</translation>
    </message>
    <message>
        <source> seconds</source>
        <translation> 초</translation>
    </message>
</context>
<context>
    <name>ob::PhotoDBWidget</name>
    <message>
        <source>None</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>세션 이름</translation>
    </message>
    <message>
        <source>Unique Tag</source>
        <translation>고유 태그</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>카메라 이름</translation>
    </message>
    <message>
        <source>Camera Group</source>
        <translation>카메라 그룹</translation>
    </message>
    <message>
        <source>Delete selected photos</source>
        <translation>선택한 사진 삭제</translation>
    </message>
    <message>
        <source>Delete all photos</source>
        <translation>모든 사진 삭제</translation>
    </message>
    <message>
        <source>Hide selected photos</source>
        <translation>선택한 사진 숨기기</translation>
    </message>
    <message>
        <source>Hide all photos</source>
        <translation>모든 사진 숨기기</translation>
    </message>
    <message>
        <source>Unhide selected photos</source>
        <translation>선택한 사진 숨기기 해제</translation>
    </message>
    <message>
        <source>Unhide all photos</source>
        <translation>모든 사진 숨기기 해제</translation>
    </message>
    <message>
        <source>Download selected photos</source>
        <translation>선택한 사진 다운로드</translation>
    </message>
    <message>
        <source>Download all photos</source>
        <translation>모든 사진 다운로드</translation>
    </message>
    <message>
        <source>Transfer selected photos</source>
        <translation>선택한 사진 전송</translation>
    </message>
    <message>
        <source>Transfer all photos</source>
        <translation>모든 사진 전송</translation>
    </message>
    <message numerus="yes">
        <source>%n photo(s), %1 selected</source>
        <translation>
            <numerusform>사진 %n장, %1장 선택됨</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ob::PhotoFilterBar</name>
    <message numerus="yes">
        <source>%n star(s)</source>
        <comment>rating filter</comment>
        <translation>
            <numerusform>별 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>None</source>
        <comment>rating filter</comment>
        <translation>없음</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>전체</translation>
    </message>
</context>
<context>
    <name>ob::PhotoGridModel</name>
    <message>
        <source>Batch</source>
        <translation>배치</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>Name and location</source>
        <translation>이름 및 위치</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>카메라</translation>
    </message>
    <message>
        <source>Node</source>
        <translation>노드</translation>
    </message>
    <message>
        <source>Session Number</source>
        <translation>세션 번호</translation>
    </message>
    <message>
        <source>Session Name</source>
        <translation>세션 이름</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>Aperture</source>
        <translation>조리개</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>셔터 속도</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>초점 거리</translation>
    </message>
    <message>
        <source>Filesize</source>
        <translation>파일 크기</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>촬영 시각</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>추가 시각</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>바코드</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>등급</translation>
    </message>
    <message>
        <source>Hidden</source>
        <translation>숨김</translation>
    </message>
    <message>
        <source>Is Image</source>
        <translation>이미지 여부</translation>
    </message>
    <message>
        <source>Is Saved</source>
        <translation>저장 여부</translation>
    </message>
</context>
<context>
    <name>ob::PhotoMenu</name>
    <message>
        <source>Download</source>
        <translation>다운로드</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>전송</translation>
    </message>
    <message>
        <source>Reshoot with same name</source>
        <translation>같은 이름으로 다시 찍기</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>Recompute name</source>
        <translation>이름 다시 계산</translation>
    </message>
    <message>
        <source>Scan for barcode</source>
        <translation>바코드 스캔</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>숨기기</translation>
    </message>
    <message>
        <source>Unhide</source>
        <translation>숨기기 해제</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Delete and Rollback</source>
        <translation>삭제 후 되돌리기</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>백업</translation>
    </message>
    <message>
        <source>Open in editor</source>
        <translation>편집기에서 열기</translation>
    </message>
    <message>
        <source>Browse to folder</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>Set Rating</source>
        <translation>등급 설정</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>ob::PhotoRatingDelegate</name>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>ob::PlaceholderPanel</name>
    <message>
        <source>%1 (placeholder)</source>
        <translation>%1 (자리 표시자)</translation>
    </message>
</context>
<context>
    <name>ob::PresetControls</name>
    <message>
        <source>Aperture:</source>
        <translation>조리개:</translation>
    </message>
    <message>
        <source>Shutter Speed:</source>
        <translation>셔터 속도:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>Exposure +/-:</source>
        <translation>노출 보정 +/-:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>화질:</translation>
    </message>
    <message>
        <source>Metering Mode:</source>
        <translation>측광 모드:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>화이트 밸런스:</translation>
    </message>
    <message>
        <source>Colour Temp:</source>
        <translation>색온도:</translation>
    </message>
    <message>
        <source>Focus Mode:</source>
        <translation>초점 모드:</translation>
    </message>
    <message>
        <source>Drive Mode:</source>
        <translation>드라이브 모드:</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>저장 위치:</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>제어 모드:</translation>
    </message>
    <message>
        <source>Mirror Lockup:</source>
        <translation>미러 잠금:</translation>
    </message>
    <message>
        <source>Pixel Shift:</source>
        <translation>픽셀 시프트:</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>프리셋</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>카메라 설정</translation>
    </message>
    <message>
        <source>Delete Camera Preset</source>
        <translation>카메라 프리셋 삭제</translation>
    </message>
    <message>
        <source>Select camera preset to delete:</source>
        <translation>삭제할 카메라 프리셋 선택:</translation>
    </message>
</context>
<context>
    <name>ob::PreviewOptionsWidget</name>
    <message>
        <source>Reset</source>
        <translation>재설정</translation>
    </message>
    <message>
        <source>UI</source>
        <translation>UI</translation>
    </message>
    <message>
        <source>Auto view new photos</source>
        <translation>새 사진 자동 표시</translation>
    </message>
    <message>
        <source>Background Colour:</source>
        <translation>배경색:</translation>
    </message>
    <message>
        <source>Grid Overlay</source>
        <translation>격자 오버레이</translation>
    </message>
    <message>
        <source>Colour:</source>
        <translation>색:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>크기:</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Choose the colour for the display background</source>
        <translation>화면 배경색 선택</translation>
    </message>
    <message>
        <source>Choose the colour for the grid overlay</source>
        <translation>격자 색 선택</translation>
    </message>
</context>
<context>
    <name>ob::PreviewWidget</name>
    <message>
        <source>Form</source>
        <translation>양식</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Show Photo Information</source>
        <translation>사진 정보 표시</translation>
    </message>
    <message>
        <source>Show Colour Clipping Highlights</source>
        <translation>색 클리핑 강조 표시</translation>
    </message>
    <message>
        <source>Show Grid Lines</source>
        <translation>격자선 표시</translation>
    </message>
    <message>
        <source>Show Photo Histogram</source>
        <translation>사진 히스토그램 표시</translation>
    </message>
    <message>
        <source>Live View Overlay Options</source>
        <translation>라이브 뷰 오버레이 옵션</translation>
    </message>
    <message>
        <source>Scan Image for Barcode</source>
        <translation>이미지에서 바코드 스캔</translation>
    </message>
    <message>
        <source>LIVEVIEW</source>
        <translation>라이브 뷰</translation>
    </message>
    <message>
        <source>LIVEVIEW: REVIEW %1</source>
        <translation>라이브 뷰: 검토 %1</translation>
    </message>
    <message>
        <source>LOUPE %1</source>
        <translation>확대경 %1</translation>
    </message>
    <message>
        <source>AF AREA</source>
        <translation>AF 영역</translation>
    </message>
    <message>
        <source>LIVE VIEW</source>
        <translation>라이브 뷰</translation>
    </message>
</context>
<context>
    <name>ob::ScriptControls</name>
    <message>
        <source>Script Controls</source>
        <translation>스크립트 제어</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>상태</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>상태:</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>자동 실행</translation>
    </message>
    <message>
        <source>Automatically run the current script when a new photo is taken</source>
        <translation>새 사진을 찍을 때 현재 스크립트를 자동 실행</translation>
    </message>
    <message>
        <source>No script loaded</source>
        <translation>불러온 스크립트가 없습니다</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Open Script</source>
        <translation>스크립트 열기</translation>
    </message>
    <message>
        <source>Python Files (*.py);;All Files (*)</source>
        <translation>Python 파일 (*.py);;모든 파일 (*)</translation>
    </message>
    <message>
        <source>Running...</source>
        <translation>실행 중...</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>완료</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>중지하는 중...</translation>
    </message>
</context>
<context>
    <name>ob::ScriptParameterWidget</name>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Time in Hour:Minute:Second</source>
        <translation>시간 (시:분:초)</translation>
    </message>
</context>
<context>
    <name>ob::SessionWidget</name>
    <message>
        <source>Select the folder to use when saving downloaded photos</source>
        <translation>다운로드한 사진을 저장할 폴더 선택</translation>
    </message>
</context>
<context>
    <name>ob::TriggerControls</name>
    <message>
        <source>Ready</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>Moving to %1</source>
        <translation>%1(으)로 이동 중</translation>
    </message>
</context>
<context>
    <name>ob::UpdateDialog</name>
    <message>
        <source>%1 Update</source>
        <translation>%1 업데이트</translation>
    </message>
    <message>
        <source>Version: v%1</source>
        <translation>버전: v%1</translation>
    </message>
    <message>
        <source>%1 v%2 is available, you have v%3.</source>
        <translation>%1 v%2을(를) 사용할 수 있습니다. 현재 버전은 v%3입니다.</translation>
    </message>
    <message>
        <source>No release notes provided.</source>
        <translation>릴리스 노트가 없습니다.</translation>
    </message>
</context>
<context>
    <name>ob::Updater</name>
    <message>
        <source>No update is currently selected for download.</source>
        <translation>다운로드할 업데이트가 선택되지 않았습니다.</translation>
    </message>
    <message>
        <source>No installer has been downloaded.</source>
        <translation>다운로드된 설치 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>The update cannot be started from here; install it by hand: %1</source>
        <translation>여기서는 업데이트를 시작할 수 없습니다. 직접 설치하십시오: %1</translation>
    </message>
    <message>
        <source>Could not fetch update information: %1</source>
        <translation>업데이트 정보를 가져올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not read update information: %1</source>
        <translation>업데이트 정보를 읽을 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Could not download update: %1</source>
        <translation>업데이트를 다운로드할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Update signature could not be verified: %1</source>
        <translation>업데이트 서명을 검증할 수 없습니다: %1</translation>
    </message>
</context>
</TS>
