// The files the command-line program makes, one line each in the table.

#include "vbarquivofiscal/logica/ArquivoFiscal.h"
#include "vbnucleo/sped/GeraCotepe0908.h"
#include "vbnucleo/sped/GeraCotepe3505.h"
#include "vbnucleo/sped/GeraSefII.h"
#include "vbnucleo/sped/GeraSped1600.h"

namespace {

using Pedido = CArquivoFiscal::Pedido;

// The functions here adapt a checked Pedido to one generator each and share the signature of
// Comando::gera, so the table can hold them. Members not set below stay zero through the {}.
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

ResultadoArquivoFiscal Sped1600(CQHBufferDados* conexao, const std::string& empresa,
                                uint32_t usuario, const Pedido& pedido) {
    // Takes the same five values as Efd in a different structure type, so an option added for both
    // has to be copied in both.
    _REG_QH_PARAMETROS_COTEPE_0908PS p{};
    p.PonteiroFilial = pedido.filial;
    p.DataInicial = pedido.inicio;
    p.DataFinal = pedido.fim;
    p.Perfil = pedido.perfil;
    p.Finalidade = pedido.finalidade;
    return GeraSped1600(conexao, empresa, usuario, 0, p);
}

ResultadoArquivoFiscal SefII(CQHBufferDados* conexao, const std::string& empresa, uint32_t usuario,
                             const Pedido& pedido) {
    REG_QH_FILTRO_SEF f{};
    f.PonteiroFilial = pedido.filial;
    f.DataInicial = pedido.inicio;
    f.DataFinal = pedido.fim;
    return GeraSefII(conexao, empresa, usuario, 0, f);
}

ResultadoArquivoFiscal Lfpd(CQHBufferDados* conexao, const std::string& empresa, uint32_t usuario,
                            const Pedido& pedido) {
    // Branch, start and end are three uint32_t passed by position; swapped ones would still
    // compile.
    return GeraCotepe3505(conexao, empresa, usuario, 0, pedido.filial, pedido.inicio, pedido.fim);
}

}  // namespace

const std::vector<CArquivoFiscal::Comando>& CArquivoFiscal::Comandos() {
    // Table order is the order in the error text, efd|1600|sef|lfpd. With the flag false, perfil
    // and finalidade reach the function as 0.
    static const std::vector<Comando> kComandos = {
        {"efd", true, Efd},
        {"1600", true, Sped1600},
        {"sef", false, SefII},
        {"lfpd", false, Lfpd},
    };
    // Procura hands out pointers into this vector, so it has to outlive the call and stay
    // unchanged.
    return kComandos;
}
