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
    w.Inteiro(static_cast<uint16_t>(texto.empty() ? 0 : texto.size() + 1));
    w.Inteiro(erro.GetTipoErro());
    w.Bytes(d.Reservado17, sizeof d.Reservado17);
    if (!texto.empty()) w.Bytes(texto.c_str(), texto.size() + 1);
}

bool DecodificaErro(const std::string& bytes, CQHDadosErro& erro) {
    CLeitorEntrada leitor(bytes.data(), bytes.size());
    return erro.LeEntrada(leitor) && leitor.GetRestante() == 0;
}

}  // namespace canal
