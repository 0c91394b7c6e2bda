// The files the command-line program makes, one line each in the table.

#include "vbarquivofiscal/logica/ArquivoFiscal.h"
#include "vbnucleo/sped/GeraCotepe0908.h"

namespace {

using Pedido = CArquivoFiscal::Pedido;

ResultadoArquivoFiscal Efd(CQHBufferDados* conexao, const std::string& empresa, uint32_t usuario,
                           const Pedido& pedido) {
    CQHGeradorArquivoCotepe0908::REG_PARAMETROS p{};
    p.PonteiroFilial = pedido.filial;
    p.DataInicial = pedido.inicio;
    p.DataFinal = pedido.fim;
    p.Perfil = pedido.perfil;
    p.Finalidade = pedido.finalidade;
    return GeraCotepe0908(conexao, empresa, usuario, 0, p);
}

}  // namespace

const std::vector<CArquivoFiscal::Comando>& CArquivoFiscal::Comandos() {
    static const std::vector<Comando> kComandos = {
        {"efd", true, Efd},
    };
    return kComandos;
}
