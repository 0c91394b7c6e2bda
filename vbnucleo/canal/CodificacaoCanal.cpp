/*
 * Turns error records and lists of integration errors into channel bytes and back. Fields are
 * written in a fixed order that the reading side must follow, with pointers left out and texts
 * sent by content. The decoders refuse malformed input by returning false, and the list decoder
 * hands over its result only once it is whole.
 */
#include "vbnucleo/canal/CodificacaoCanal.h"

namespace canal {

void CodificaErro(CEscritorCanal& w, const CQHDadosErro& erro) {
    std::string texto = erro.GetMensagemErro();
    if (texto.size() > CQHDadosErro::kMaxMensagem) texto.resize(CQHDadosErro::kMaxMensagem);
    // A text with a zero byte inside would not read back: cut at it.
    texto.resize(std::strlen(texto.c_str()));
    const auto& d = erro.GetDados();
    w.Inteiro(erro.GetHr());
    w.Inteiro(erro.GetCodigoErro());
    w.Inteiro(erro.GetCodigoServidor());
    w.Inteiro(erro.GetCampoErro());
    // The length counts the zero byte: "ABC" goes as 4 with four bytes after the reserved ones, an
    // empty text as 0 with none. kMaxMensagem + 1 must fit 16 bits.
    w.Inteiro(static_cast<uint16_t>(texto.empty() ? 0 : texto.size() + 1));
    w.Inteiro(erro.GetTipoErro());
    w.Bytes(d.Reservado17, sizeof d.Reservado17);
    if (!texto.empty()) w.Bytes(texto.c_str(), texto.size() + 1);
}

bool DecodificaErro(const std::string& bytes, CQHDadosErro& erro) {
    CLeitorEntrada leitor(bytes.data(), bytes.size());
    // Bytes left over after the record also make it fail.
    return erro.LeEntrada(leitor) && leitor.GetRestante() == 0;
}

}  // namespace canal

#include "vbnucleo/canal/ParametrosCanal.h"

namespace canal {

void CodificaErrosIntegracao(CEscritorCanal& w, const _REG_QH_LISTA_INTEGRACAO_ERROPS& erros) {
    // A null list counts as empty, whatever Quantidade says.
    const uint32_t n = erros.Lista == nullptr ? 0 : erros.Quantidade;
    w.Contagem(n);
    for (uint32_t i = 0; i < n; ++i) {
        const _REG_QH_INTEGRACAO_ERROPS& e = erros.Lista[i];
        CodificaSemPonteiros(w, e, kPonteirosErroIntegracao);
        // The text ends at its zero byte, within the length it was given.
        const std::size_t tamanho =
            e.Mensagem == nullptr ? 0 : strnlen(e.Mensagem, e.TamanhoMensagem);
        w.Texto(std::string(e.Mensagem == nullptr ? "" : e.Mensagem, tamanho));
    }
}

bool DecodificaErrosIntegracao(CLeitorCanal& r, _REG_QH_LISTA_INTEGRACAO_ERROPS& erros) {
    // The fewest bytes an element takes: its struct less the pointer, plus the length of an empty
    // text. A 24-byte struct with an 8-byte pointer gives 24 - 8 + 4 = 20.
    constexpr std::size_t kMinimo =
        sizeof(_REG_QH_INTEGRACAO_ERROPS) - sizeof(char*) + sizeof(uint32_t);
    // Overwritten without being freed, so the caller must not pass a list it still owns. After a
    // failure it stays empty.
    erros = {};
    uint32_t n = 0;
    if (!r.LeContagem(n, kMinimo) || n > kMaxElementos) return false;
    if (n == 0) return true;
    _REG_QH_LISTA_INTEGRACAO_ERROPS lidos{};
    lidos.Quantidade = n;
    // The final () zeroes the elements; without it the release on failure would follow stray
    // pointers.
    lidos.Lista = new _REG_QH_INTEGRACAO_ERROPS[n]();
    for (uint32_t i = 0; i < n; ++i) {
        _REG_QH_INTEGRACAO_ERROPS& e = lidos.Lista[i];
        std::string texto;
        if (!DecodificaSemPonteiros(r, e, kPonteirosErroIntegracao) ||
            !DecodificaTexto(r, texto, kMaxTexto) || texto.find('\0') != std::string::npos) {
            // Texts of the elements not reached are still null.
            LiberaListaIntegracaoErro(&lidos);
            return false;
        }
        // The length that came with the struct is dropped and set again from the text: "ABC" gives
        // 4, an empty text a null pointer and 0.
        e.Mensagem = nullptr;
        e.TamanhoMensagem = 0;
        if (!texto.empty()) {
            e.Mensagem = new char[texto.size() + 1];
            std::memcpy(e.Mensagem, texto.c_str(), texto.size() + 1);
            e.TamanhoMensagem = static_cast<uint32_t>(texto.size() + 1);
        }
    }
    // From here the caller owns the array and its texts.
    erros = lidos;
    return true;
}

}  // namespace canal
