// Field checks of CQHCheckBase.

#include <algorithm>
#include <cstring>
#include <string>

#include "vbnucleo/arquivos/QHArqBuffer.h"
#include "vbnucleo/arquivos/QHChaveComposta.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/check/QHCheckBase.h"
#include "vbnucleo/check/QHCheckMensagens.h"

using namespace mensagenscheck;

namespace {

// Short name for the error kind, shared by the field checks whose severity is fixed. The text
// checks use TipoMensagemReferencia instead, so their lines follow the kind set on the object.
constexpr uint8_t kErro = CQHDadosTipoMensagem::kErro;

bool Contem(std::span<const uint8_t> permitidos, uint8_t valor) {
    return std::find(permitidos.begin(), permitidos.end(), valor) != permitidos.end();
}

}  // namespace

// Zero means "not filled in" and is a problem only when the field is required. It returns before
// the calendar test, so a zero date gives at most one line. Any other value must be a real
// yyyymmdd day: 20260231 is reported as invalid.
void CQHCheckBase::VerificaData(uint32_t data, const char* campo, bool obrigatorio) {
    if (data == 0) {
        if (obrigatorio) AdicionaRegistro(kErro, kDataZerada, campo);
        return;
    }
    if (!CQHDataEx(data).VerificaDataValida()) AdicionaRegistro(kErro, kDataInvalida, campo);
}

// Zero is treated as not filled in, just as for dates, so midnight in a required field gives the
// zeroed line. The texts are the same ones the date check uses.
void CQHCheckBase::VerificaHora(uint32_t hora, const char* campo, bool obrigatorio) {
    if (hora == 0) {
        if (obrigatorio) AdicionaRegistro(kErro, kDataZerada, campo);
        return;
    }
    // The time is packed as hhmmss and the divisions split it. 106000 gives hour 10, minute 6000 /
    // 100 = 60 and second 0, so the minute test reports it, while 235959 passes all three.
    if (hora / 10000 > 23 || hora % 10000 / 100 > 59 || hora % 100 > 59)
        AdicionaRegistro(kErro, kDataInvalida, campo);
}

// An empty text passes. Every byte of the view is tested, and a zero byte is not a digit, so the
// view must end where the text ends and not include the field's zero padding. The line is a
// warning that also quotes the text.
void CQHCheckBase::VerificaSomenteNumeros(std::string_view texto, const char* campo) {
    if (std::any_of(texto.begin(), texto.end(), [](char c) { return c < '0' || c > '9'; }))
        AdicionaRegistro(CQHDadosTipoMensagem::kAviso, kSomenteNumeros, campo, texto);
}

void CQHCheckBase::VerificaSituacaoTributaria(uint8_t valor) {
    static constexpr uint8_t kPermitidos[] = {'T', 'S', 'F', 'I', 'N'};
    VerificaConjunto("Situação Tributária", valor, kPermitidos);
}

void CQHCheckBase::VerificaTipoPagamento(uint8_t valor) {
    static constexpr uint8_t kPermitidos[] = {1, 2, 4, 8};
    VerificaConjunto("Tipo Pagamento", valor, kPermitidos);
}

void CQHCheckBase::VerificaTipoTEF(uint8_t valor) {
    static constexpr uint8_t kPermitidos[] = {0, 1, 2, 4};
    VerificaConjunto("Tipo TEF", valor, kPermitidos);
}

void CQHCheckBase::VerificaChave(uint64_t chave, bool obrigatorio) {
    // Only an optional zero key leaves here. A required zero goes on and fails the test below, so
    // it is reported as an invalid key with value 0.
    if (chave == 0 && !obrigatorio) return;
    // The low four bits hold the key type, and only 0 and 1 are accepted. Period and position must
    // both be non-zero as well, since a key without either cannot lead to a record.
    const uint64_t tipo = chave & 0xF;
    const bool valida = chave != 0 && tipo <= 1 && CQHChaveComposta::GetPeriodo(chave) != 0 &&
                        CQHChaveComposta::GetPosicao(chave) != 0;
    if (!valida) AdicionaRegistro(kErro, kChaveInvalida, static_cast<int64_t>(chave));
}

// Both ends are allowed values. The value comes back unchanged even when it was reported, so a
// caller can check it and use it in one expression.
int64_t CQHCheckBase::VerificaFaixa(const char* campo, int64_t minimo, int64_t maximo,
                                    int64_t valor) {
    if (valor < minimo || valor > maximo)
        AdicionaRegistro(kErro, kFaixa64, campo, valor, minimo, maximo);
    return valor;
}

void CQHCheckBase::VerificaFaixa32(const char* campo, uint32_t minimo, uint32_t maximo,
                                   uint32_t valor) {
    if (valor < minimo || valor > maximo)
        AdicionaRegistro(kErro, kFaixa32, campo, valor, minimo, maximo);
}

void CQHCheckBase::VerificaFaixa16(const char* campo, uint16_t minimo, uint16_t maximo,
                                   uint16_t valor) {
    if (valor < minimo || valor > maximo)
        AdicionaRegistro(kErro, kFaixa16, campo, valor, minimo, maximo);
}

void CQHCheckBase::VerificaFaixa8(const char* campo, uint8_t minimo, uint8_t maximo,
                                  uint8_t valor) {
    if (valor < minimo || valor > maximo)
        AdicionaRegistro(kErro, kFaixa8, campo, valor, minimo, maximo);
}

void CQHCheckBase::VerificaIndicador(const char* campo, uint8_t valor) {
    VerificaFaixa8(campo, 0, 1, valor);
}

void CQHCheckBase::VerificaConjunto(const char* campo, uint8_t valor,
                                    std::span<const uint8_t> permitidos) {
    VerificaConjunto(campo, valor, permitidos, kErro);
}

// The value goes into the line as a number, also for sets of letters: an 'X' in the tax status
// would show as 88.
void CQHCheckBase::VerificaConjunto(const char* campo, uint8_t valor,
                                    std::span<const uint8_t> permitidos, uint8_t tipo) {
    if (!Contem(permitidos, valor)) AdicionaRegistro(tipo, kConjunto, campo, valor);
}

void CQHCheckBase::VerificaTipoValorPercentual(uint8_t valor) {
    if (valor > 2) AdicionaRegistro(kErro, kTipoValorPercentual, valor);
}

void CQHCheckBase::VerificaTipoProdutoServico(uint8_t valor) {
    if (valor != 'P' && valor != 'S') AdicionaRegistro(kErro, kTipoProdutoServico, valor);
}

void CQHCheckBase::VerificaFiller(const void* bytes, size_t tamanho) {
    // Every record has one: OR-ed eight bytes at a time, which the compiler
    // widens, instead of a byte-by-byte search for the first non-zero.
    const auto* b = static_cast<const uint8_t*>(bytes);
    uint64_t juntos = 0;
    size_t i = 0;
    for (; i + sizeof juntos <= tamanho; i += sizeof juntos) {
        // Copying into a local word keeps the read legal when the filler starts at an unaligned
        // address inside the record.
        uint64_t palavra = 0;
        std::memcpy(&palavra, b + i, sizeof palavra);
        juntos |= palavra;
    }
    // The tail that does not fill a word. With 19 bytes the loop above takes 0 to 15 and this one
    // takes 16 to 18; without it a byte set at the very end would go unnoticed.
    for (; i < tamanho; ++i) juntos |= b[i];
    if (juntos != 0) AdicionaRegistro(kErro, kFiller);
}

void CQHCheckBase::VerificaTexto(const char* texto, size_t tamanho, const char* campo,
                                 bool obrigatorio) {
    // The size is tested first so that a field of no bytes is never read. The end-of-text check
    // still runs after this line, so a required field holding a zero followed by other bytes gives
    // two lines.
    if (obrigatorio && (tamanho == 0 || texto[0] == '\0'))
        AdicionaRegistro(TipoMensagemReferencia, kTextoObrigatorio, campo);
    VerificaFimTexto(texto, tamanho, campo);
}

// A text that fills the whole field without a closing zero passes. The first stray byte ends the
// check, so a field gives at most one line however much follows its end.
void CQHCheckBase::VerificaFimTexto(const char* texto, size_t tamanho, const char* campo) {
    // One pass over a field of a few bytes: up to its first zero, then only zeros.
    size_t i = 0;
    while (i < tamanho && texto[i] != '\0') ++i;
    for (; i < tamanho; ++i) {
        if (texto[i] != '\0') {
            AdicionaRegistro(TipoMensagemReferencia, kAposFimTexto, campo);
            return;
        }
    }
}

void CQHCheckBase::VerificaMD5(const void* registro, uint32_t tamanho) {
    CQHGeradorMD5 gerador;
    if (!gerador.VerificaMD5Registro(registro, tamanho)) AdicionaRegistro(kErro, kMD5);
}

// Count and first position must be both zero (no children) or both set. With a zero first the
// count is reported, and with a zero count the pointer is; neither case touches the child file.
void CQHCheckBase::VerificaFilhos(uint32_t quantidade, uint32_t primeiro, CQHArqEx* filhos,
                                  const char* campo) {
    if (primeiro == 0 && quantidade == 0) return;
    if (primeiro == 0) {
        AdicionaRegistro(kErro, kQuantidadeFilhos, campo, quantidade);
        return;
    }
    if (quantidade == 0) {
        AdicionaRegistro(kErro, kReferenciaInvalida, campo, primeiro);
        return;
    }
    uint8_t* registro = Rascunho(filhos->GetTamanhoRegistro());
    // Worked out in 64 bits because a damaged pair can pass the 32-bit limit: first 2 with count
    // 0xFFFFFFFF ends at 4294967296, which would wrap to 0 in 32 bits and skip the loop.
    const uint64_t ultimo = static_cast<uint64_t>(primeiro) + quantidade - 1;
    for (uint64_t posicao = primeiro; posicao <= ultimo; ++posicao) {
        // Past the end (a cut-short last record too) is told by the read
        // itself, not by asking the file's length for every list.
        const int lido = filhos->LeRegistro(static_cast<int64_t>(posicao), registro);
        if (lido != 0) {
            // The position shown is the child's, not that of the record under check, hence the
            // plain message routine. A failure other than end of file gives its line and the next
            // child is still tried.
            AdicionaMensagem(FormataMensagem(kFalhaLer, posicao), kErro);
            if (lido == ARQ_FIM_ARQUIVO) return;
        }
    }
}

void CQHCheckBase::VerificaFilhosPeriodo(CQHArqBuffer* buffer, uint32_t quantidade,
                                         uint32_t primeiro, CQHArqEx* filhos, const char* campo,
                                         bool dia) {
    // The period is opened only when there is something to read. If either number is zero,
    // VerificaFilhos settles the case without the file, so an opening failure cannot hide the
    // count or pointer line.
    if (primeiro != 0 && quantidade != 0 &&
        buffer->AbrirPeriodo(static_cast<int32_t>(PeriodoAtual), 'L', dia) != 0) {
        AdicionaMensagem(kFalhaAbrir, kErro);
        return;
    }
    VerificaFilhos(quantidade, primeiro, filhos, campo);
}

void CQHCheckBase::VerificaRegistroTexto(CQHArqDyn* textos, int64_t posicao) {
    // Position 0 means the record has no text.
    if (posicao == 0) return;
    const uint16_t tamanho = textos->LeTamanhoRegistro(posicao);
    std::string texto(tamanho, '\0');
    // A length of 0 counts as a failed read, and testing it first avoids a read into an empty
    // buffer.
    if (tamanho == 0 || textos->LeRegistro(posicao, texto.data(), texto.size()) != 0)
        AdicionaMensagem(FormataMensagem(kFalhaLer, posicao), kErro);
}
