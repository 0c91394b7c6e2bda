// Families 13 to 18 of CQHCheckConexaoVelmo: stock control and balances,
// fiscal printers with their rates, equipment, brands and models, categories.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/QHArqBufferCategoria.h"
#include "vbnucleo/arquivos/QHArqBufferCtrlEstoque.h"
#include "vbnucleo/arquivos/QHArqBufferECF.h"
#include "vbnucleo/arquivos/QHArqBufferEquipamento.h"
#include "vbnucleo/arquivos/QHArqBufferMarcaModelo.h"
#include "vbnucleo/arquivos/QHArqBufferSaldoEstoque.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckConexaoVelmo.h"
#include "vbnucleo/check/QHCheckConexaoVelmoCampos.h"
#include "vbnucleo/check/QHCheckMensagens.h"

using namespace camposvelmo;
using namespace mensagenscheck;

namespace {

// Checks stock control records, stock balances, fiscal printers, equipment, brands and models, and
// categories. Apart from the balances, each family hands CheckFamilia a field table, with
// callbacks for child lists, text positions or fields that depend on one another. Balances take
// another path: the number of control records decides which numbered files are opened, and each is
// walked with the same table. The control file must therefore be found and opened before any
// balance file. The helpers get their buffers from the shared CheckBuffer and turn a failure into
// a message.
constexpr uint8_t kErro = CQHDadosTipoMensagem::kErro;
// Used both as the record length for the table and as the divisor that turns the control file's
// length into a number of balance files, so a wrong value would also change which files are
// walked.
constexpr uint32_t kTamanhoControle = 24;
constexpr uint32_t kTamanhoSaldo = 104;
// Step numbers passed from Esp rows to the callbacks. Just kTexto0 and kTexto8 are compared in
// this code, since kMarcaModelo is the one table here with two Esp rows.
constexpr int kReinicio = 1;
constexpr int kAliquotas = 2;
constexpr int kTexto0 = 3;
constexpr int kTexto8 = 4;

// Copies the bytes instead of casting the pointer, so a field may sit at an unaligned address. The
// value is read in the machine's own byte order, and the caller must know that sizeof(T) bytes are
// there.
template <class T>
T Le(const uint8_t* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The Esp row stands for bytes 4-19, four 32-bit fields judged together by VerificaLogCOOControle.
// Bytes 20-21 have no row.
constexpr C kCtrlEstoque[] = {
    Ref(0, R::Filial, true),
    // "ECF", "Log COO", "Data Atualização", "Hora Atualização".
    Esp(kReinicio),
    Filler(22, 2),
};

constexpr C kSaldoEstoque[] = {
    Ref(32, R::Filial, true),
    Ref(36, R::ProdutoServicoChave, true),
    // 52-64: the coupon movement that last changed the balance; 65-68: the
    // pre-sale store that last reserved on it.
    Filler(69, 3),
    MD5(72),
};

// The Esp row leads to the rate list, whose first child and count are at 12 and 16. Bytes 36-39
// and 42 have no row. The record closes at 216 + 32 = 248, the length given in CheckECF.
constexpr C kECF[] = {
    Ref(8, R::Filial, true),
    Esp(kAliquotas),
    Data(28, "Data SB", false),
    Hora(32, "Hora SB", false),
    F16(40, "Número Caixa", 1, 65535),
    Texto(43, 10, "Código", true),
    Texto(53, 30, "Marca", true),
    Texto(83, 22, "Modelo", true),
    Texto(105, 30, "Número Serial", true),
    Filler(135, 40),
    Texto(175, 12, "Versão SB", false),
    Texto(187, 8, "Tipo", false),
    Ind(195, "Impressora Térmica"),
    Ind(196, "Número de Série Criptografado"),
    Ind(197, "Busca Informações Troca Operador"),
    Ind(198, "Abre Gaveta"),
    Ind(199, "Atualiza Movimentos Replicado"),
    F8(200, "Flags TEF", 0, 2),
    Ind(201, "Excluído"),
    Filler(202, 14),
    MD5(216),
};

// The rate is a signed 64-bit value with minimum 1, so 0 and negative values are reported. The
// type set holds a NUL, hence the explicit count of 2.
constexpr C kECFAliquota[] = {
    F64(0, "Alíquota", 1, INT64_MAX),
    Texto(8, 6, "Código Alíquota", true),
    Conj(14, "Tipo Alíquota", "\0\1", 2),
    Filler(15, 1),
};

constexpr C kEquipamento[] = {
    Esp(kTexto0),        Ref(20, R::MarcaModelo),       Ref(24, R::MarcaModelo),
    Ind(28, "Excluído"), Texto(29, 10, "Código", true), Filler(39, 9),
};

// Two Esp rows, one for each text position: step kTexto0 reads the 64-bit value at 0 and kTexto8
// the one at 8. Bytes 16-19 have no row.
constexpr C kMarcaModelo[] = {
    Esp(kTexto0), Esp(kTexto8), F8(20, "Tipo", 1, 2), Ind(21, "Excluído"), Filler(22, 18),
};

constexpr C kCategoria[] = {
    Ind(4, "Excluído"),
    Texto(5, 10, "Código", true),
    Texto(15, 66, "Descrição", true),
    Filler(81, 15),
};

}  // namespace

long CQHCheckConexaoVelmo::CheckCtrlEstoque() {
    const ArquivoFamilia arquivos[] = {
        {0x1, "controle estoque", &CQHArquivos::GetArqCtrlEstoque, kTamanhoControle, kCtrlEstoque,
         [this](int, const uint8_t* r) { VerificaLogCOOControle(r); }},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(CtrlEstoque), arquivos);
}

// A control record holds the printer, COO, date and hour of the last restart
// of its branch's balances; the import creates it with all four 0 and only a
// till's day opening fills them. Such a record is not yet restarted: its four
// fields are then not required (a partly filled record still is).
void CQHCheckConexaoVelmo::VerificaLogCOOControle(const uint8_t* r) {
    // Looks at bytes 4 to 19, since the end pointer is exclusive. With all sixteen at 0, the four
    // checks below treat their fields as optional; with printer 3 and the rest 0, the flag is true
    // and the missing COO, date and hour count as required.
    const bool reiniciado = std::any_of(r + 4, r + 20, [](uint8_t b) { return b != 0; });
    VerificaECF(Le<uint32_t>(r + 4), reiniciado);
    // The date at 12 goes before the COO at 8, the reverse of their order in the record.
    VerificaLogCOOData(Le<uint32_t>(r + 12), Le<uint32_t>(r + 8), reiniciado);
    VerificaData(Le<uint32_t>(r + 12), "Data Atualização", reiniciado);
    VerificaHora(Le<uint32_t>(r + 16), "Hora Atualização", reiniciado);
}

// Goes through ExecutaArquivo instead of CheckFamilia because the balances are spread over a
// varying number of files, not a fixed list of paths.
long CQHCheckConexaoVelmo::CheckSaldoEstoque() {
    return ExecutaArquivo("saldo estoque", [this] { return VerificaArquivosSaldoEstoque(); });
}

long CQHCheckConexaoVelmo::VerificaArquivosSaldoEstoque() {
    CQHArqBufferCtrlEstoque* controle = nullptr;
    // The first request does not open the file, so that its existence can be tested before the
    // second one opens it. A null CheckBuffer becomes E_FAIL, which is negative and takes the same
    // failure branch.
    long status =
        CheckBuffer == nullptr ? E_FAIL : CheckBuffer->GetBufferCtrlEstoque(&controle, false);
    if (status < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return status;
    }
    // No control file means no control records, as for the import and the
    // stock services: a base without stock (a till) walks nothing.
    if (controle->ExisteArquivo(0x1, 0, false) != 1) return 0;
    status = CheckBuffer->GetBufferCtrlEstoque(&controle, true);
    if (status < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return status;
    }
    // Slot 0 is left out of the count: 96 bytes / 24 = 4 slots, so n = 3 and files 1 to 3 are
    // walked. The cast comes before the subtraction, so an empty file gives -1 and the loop does
    // not run. A trailing partial record is dropped by the division.
    const int64_t n =
        static_cast<int64_t>(controle->ArqCtrlEstoque.GetLength() / kTamanhoControle) - 1;
    CQHArqBufferSaldoEstoque* saldos = nullptr;
    status = CheckBuffer->GetBufferSaldoEstoque(&saldos);
    if (status < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return status;
    }
    for (int64_t i = 1; i <= n; ++i) {
        // The buffer opens existing files only: a missing number stays missing.
        if (saldos->AbrirSequencia(static_cast<int32_t>(i), 4, 'L') != 0) {
            // A file that does not open costs one message and the walk goes on to the next number.
            AdicionaMensagem(kFalhaAbrir, kErro);
            continue;
        }
        const long r = VerificaArquivo(
            std::string(), &saldos->ArqSaldoEstoque, kTamanhoSaldo,
            [this](const uint8_t* s) { AplicaTabela(s, kTamanhoSaldo, kSaldoEstoque); });
        // A negative result from the record walk, unlike a failed open, ends the whole run and is
        // passed up to ExecutaArquivo.
        if (r < 0) return r;
    }
    return 0;
}

long CQHCheckConexaoVelmo::CheckECF() {
    const ArquivoFamilia arquivos[] = {
        {0x1, "ECF", &CQHArquivos::GetArqEmissoraECF, 248, kECF,
         [this](int, const uint8_t* r) { VerificaAliquotasECF(r); }},
        {0x2, "ECF alíquota", &CQHArquivos::GetArqEmissoraECFAliquota, 16, kECFAliquota, {}},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(ECF), arquivos);
}

// The record stores the first child at 12 and the count at 16; VerificaFilhos wants the count
// first.
void CQHCheckConexaoVelmo::VerificaAliquotasECF(const uint8_t* r) {
    CQHArqBufferECF* buffer = nullptr;
    if (CheckBuffer->GetBufferECF(&buffer, true) < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return;
    }
    VerificaFilhos(Le<uint32_t>(r + 16), Le<uint32_t>(r + 12), &buffer->ArqEmissoraECFAliquota,
                   "Alíquotas ECF");
}

long CQHCheckConexaoVelmo::CheckEquipamento() {
    const ArquivoFamilia arquivos[] = {
        {0x1, "equipamento", &CQHArquivos::GetArqEquipamento, 48, kEquipamento,
         [this](int, const uint8_t* r) { VerificaTextoEquipamento(Le<int64_t>(r)); }},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(Equipamento), arquivos);
}

// The position points into the equipment text file, a separate file of the same buffer, which is
// why the buffer is requested opened here.
void CQHCheckConexaoVelmo::VerificaTextoEquipamento(int64_t posicao) {
    CQHArqBufferEquipamento* buffer = nullptr;
    if (CheckBuffer->GetBufferEquipamento(&buffer, true) < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return;
    }
    VerificaRegistroTexto(&buffer->ArqEquipamentoTextos, posicao);
}

long CQHCheckConexaoVelmo::CheckMarcaModelo() {
    const ArquivoFamilia arquivos[] = {
        {0x1, "marca modelo", &CQHArquivos::GetArqMarcaModelo, 40, kMarcaModelo,
         [this](int passo, const uint8_t* r) {
             // Step 3 reads the position at offset 0 and step 4 the one at offset 8. Any other
             // step would also fall to offset 8, so a new Esp row in kMarcaModelo needs its own
             // case.
             VerificaTextoMarcaModelo(Le<int64_t>(r + (passo == kTexto0 ? 0 : 8)));
         }},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(MarcaModelo), arquivos);
}

void CQHCheckConexaoVelmo::VerificaTextoMarcaModelo(int64_t posicao) {
    CQHArqBufferMarcaModelo* buffer = nullptr;
    if (CheckBuffer->GetBufferMarcaModelo(&buffer, true) < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return;
    }
    VerificaRegistroTexto(&buffer->ArqMarcaModeloTextos, posicao);
}

long CQHCheckConexaoVelmo::CheckCategoria() {
    const ArquivoFamilia arquivos[] = {
        {0x1, "categoria", &CQHArquivos::GetArqCategoria, 96, kCategoria, {}},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(Categoria), arquivos);
}
