// Families 5 to 9 of CQHCheckConexaoVelmo: clients, sellers, payment forms,
// payment conditions with their instalments, messages.

#include <cstring>

#include "vbnucleo/arquivos/QHArqBufferCliente.h"
#include "vbnucleo/arquivos/QHArqBufferCondicaoPagto.h"
#include "vbnucleo/arquivos/QHArqBufferFormaPagto.h"
#include "vbnucleo/arquivos/QHArqBufferMensagem.h"
#include "vbnucleo/arquivos/QHArqBufferVendedor.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckConexaoVelmo.h"
#include "vbnucleo/check/QHCheckConexaoVelmoCampos.h"
#include "vbnucleo/check/QHCheckMensagens.h"

using namespace camposvelmo;
using namespace mensagenscheck;

namespace {

// Describes the client, seller, payment-form, payment-condition and message records as field
// tables and runs them over their files. Each Check method builds a local array naming the file,
// its record length and its table, and passes it to CheckFamilia with a lambda that fetches the
// family's buffer unopened. Payment conditions go beyond plain rows: their Esp row calls back into
// VerificaParcelas, which asks for the same buffer opened and follows the instalment list. Rows
// address raw bytes, so a layout change must reach the offsets, the record length and the reads in
// VerificaParcelas together.
constexpr uint8_t kErro = CQHDadosTipoMensagem::kErro;
constexpr uint8_t kAviso = CQHDadosTipoMensagem::kAviso;
// Step number carried by the Esp row of kCondicaoPagto. The callback there ignores it because that
// table has a single such row; a second one would need the callback to tell them apart.
constexpr int kParcelas = 1;

// The digest row ends the record: 488 + 32 = 520, the length CheckCliente passes. Bytes 0-15 and
// 24-39 have no row, so the table reports nothing about them by field.
constexpr C kCliente[] = {
    Ref(16, R::TabelaPreco),
    Ref(20, R::TabelaPreco),
    Ref(40, R::FormaPagto, false),
    Ref(44, R::CondicaoPagto, false),
    Texto(48, 20, "CNPJ/CPF", false),
    Texto(68, 12, "Código", false),
    Texto(80, 52, "Nome", false),
    Texto(132, 42, "Endereço", false),
    Texto(174, 22, "Bairro", false),
    Texto(196, 22, "Complemento", false),
    Texto(218, 42, "Nome Cidade", false),
    Texto(260, 4, "Sigla Estado", false),
    Texto(264, 22, "Inscrição Estadual", false),
    Texto(286, 10, "Inscrição Suframa", false),
    Texto(296, 18, "CEP", false),
    Texto(314, 22, "Inscrição Municipal", false),
    Texto(336, 14, "CEI", false),
    // A second field under the same caption.
    Texto(350, 20, "Inscrição Estadual", false),
    Texto(370, 12, "Fone1", false),
    Texto(382, 12, "Fax", false),
    Texto(394, 66, "E-mail", false),
    Ind(460, "Venda Bloqueada"),
    Ind(461, "Excluído"),
    Conj(462, "Tipo Pessoa", "FJ", 2, kAviso),
    Ind(463, "Brasil"),
    Ind(464, "Sem Número"),
    Filler(465, 23),
    MD5(488),
};

constexpr C kVendedor[] = {
    Ref(0, R::Filial, false),
    Texto(12, 12, "Código", true),
    Texto(24, 50, "Nome", true),
    Ind(74, "Excluído"),
    Filler(75, 5),
    MD5(80),
};

// The set for byte 97 begins with a NUL, so its length has to be given: with 3, the bytes 0, 1 and
// 2 are allowed, while a length taken from the string would be 0.
constexpr C kFormaPagto[] = {
    Ref(4, R::Cliente, true),
    Texto(12, 12, "Código", true),
    Texto(24, 52, "Descrição", true),
    Texto(76, 16, "Totalizador TEF", false),
    Ind(92, "Emitir CNF Vinculado"),
    Regra(93, R::TipoPagamento),
    Regra(94, R::TipoTEF),
    F8(95, "Tipo Consulta Cheque", 0, 2),
    Ind(96, "Excluído"),
    Conj(97, "Tipo Conta Admin/Sacado", "\0\1\2", 3),
    Filler(98, 14),
    MD5(112),
};

// The Esp row stands second, so instalment messages come between those for the percentage and
// those for the validity date. It has offset 0 and width 0 because VerificaParcelas picks its own
// offsets, 12 and 20, which no other row here covers.
constexpr C kCondicaoPagto[] = {
    F64(0, "Percentual Desconto/Acréscimo", 0, 1000000),
    Esp(kParcelas),
    Data(16, "Data Validade", false),
    Texto(24, 12, "Código", true),
    Texto(36, 52, "Nome", true),
    F8(88, "Tipo Vista Prazo", 1, 2),
    F8(89, "Tipo Desconto/Acréscimo", 0, 2),
    Ind(90, "Abater Entrada"),
    F8(91, "Tipo Acréscimo", 0, 2),
    F8(92, "Tipo Juros", 0, 2),
    F8(93, "Tipo Amortização", 1, 2),
    Ind(94, "Possui Entrada"),
    Ind(95, "Excluído"),
    MD5(96),
};

// The range starts at 1, so an instalment with a share of 0 is reported, whereas the condition's
// own percentage may be 0. Bytes 8-11 have no row.
constexpr C kParcela[] = {
    F64(0, "Percentual Parcela", 1, 1000000),
    Filler(12, 4),
};

constexpr C kMensagem[] = {
    Texto(4, 12, "Código Mensagem", true),
    // The message text, reported under the same caption.
    Texto(16, 502, "Código Mensagem", true),
    Ind(518, "Excluído"),
    Filler(519, 1),
    MD5(520),
};

}  // namespace

long CQHCheckConexaoVelmo::CheckCliente() {
    const ArquivoFamilia arquivos[] = {
        {0x1, "cliente", &CQHArquivos::GetArqCliente, 520, kCliente, {}},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(Cliente), arquivos);
}

long CQHCheckConexaoVelmo::CheckVendedor() {
    const ArquivoFamilia arquivos[] = {
        {0x1, "vendedor", &CQHArquivos::GetArqVendedor, 112, kVendedor, {}},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(Vendedor), arquivos);
}

long CQHCheckConexaoVelmo::CheckFormaPagto() {
    const ArquivoFamilia arquivos[] = {
        {0x1, "forma pagamento", &CQHArquivos::GetArqFormaPagto, 144, kFormaPagto, {}},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(FormaPagto), arquivos);
}

// Both files come from one buffer and are told apart by their bits. The instalments are thus
// checked twice over: as a list reached from each condition, and record by record through
// kParcela.
long CQHCheckConexaoVelmo::CheckCondicaoPagto() {
    const ArquivoFamilia arquivos[] = {
        {0x1, "condição pagamento", &CQHArquivos::GetArqCondicaoPagto, 128, kCondicaoPagto,
         [this](int, const uint8_t* r) { VerificaParcelas(r); }},
        {0x2,
         "condição pagamento parcelas",
         &CQHArquivos::GetArqCondicaoParcelas,
         16,
         kParcela,
         {}},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(CondicaoPagto), arquivos);
}

long CQHCheckConexaoVelmo::CheckMensagem() {
    const ArquivoFamilia arquivos[] = {
        {0x1, "mensagem", &CQHArquivos::GetArqMensagem, 552, kMensagem, {}},
    };
    return CheckFamilia(QH_BUFFER_FAMILIA(Mensagem), arquivos);
}

// Follows the instalment list of one condition record. The buffer is requested again with true
// because CheckFamilia's lambda asked for it without opening. On failure it adds one message and
// returns, so the remaining rows of the record can still run.
void CQHCheckConexaoVelmo::VerificaParcelas(const uint8_t* r) {
    CQHArqBufferCondicaoPagto* buffer = nullptr;
    if (CheckBuffer->GetBufferCondicaoPagto(&buffer, true) < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return;
    }
    // The first child is at offset 12 and the count at 20, but VerificaFilhos takes the count
    // first. Both are uint32_t, so the compiler would not notice a swap.
    uint32_t primeiro = 0;
    uint32_t quantidade = 0;
    std::memcpy(&primeiro, r + 12, sizeof primeiro);
    std::memcpy(&quantidade, r + 20, sizeof quantidade);
    VerificaFilhos(quantidade, primeiro, &buffer->ArqCondicaoParcelas, "Parcelas");
}
