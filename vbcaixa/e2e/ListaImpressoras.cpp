// vb_lista_impressoras: what the server's company folder holds of each
// printer, for the end-to-end test of a shop with several tills. Reads
// VB_REGISTRY's settings (the site's).
//   vb_lista_impressoras EMPRESA SERIE...
// Per serial: "IMPRESSORA serie=S ecf=P" (its position in the company's
// printer list, 0 when not there), "CONTROLE operacao=N coo=N gt=V dia=D"
// (its last control record), "CUPOM coo=N situacao=N total=V" for each of
// its coupons and "MAPA dia=D crz=N coo_inicial=N coo_final=N gt=V bruta=V"
// for each of its summary maps.

#include <cstdio>
#include <memory>
#include <string>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

namespace {

std::string Valor(CY v) {
    const int64_t centavos = v.int64 / 100;
    const int64_t absoluto = centavos < 0 ? -centavos : centavos;
    char texto[40];
    std::snprintf(texto, sizeof texto, "%s%lld,%02lld", centavos < 0 ? "-" : "",
                  static_cast<long long>(absoluto / 100), static_cast<long long>(absoluto % 100));
    return texto;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "uso: vb_lista_impressoras EMPRESA SERIE...\n");
        return 2;
    }
    CQHAcesso::DefineFabricaBackEnd([](bool l) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoLocal>(l);
    });
    CQHDadosInicializa inicializa;
    inicializa.SetEmpresa(argv[1]);
    inicializa.SetUsuario(1);
    CQHBufferDados fachada;
    if (const long r = fachada.Inicializa(inicializa, false); r < 0) {
        std::fprintf(stderr, "vb_lista_impressoras: the base did not open (%ld)\n", r);
        return 1;
    }
    int rc = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string serie = argv[i];
        CQHDadosEmissorECF emissor;
        const uint32_t ecf =
            fachada.LeEmissorECFFromSerial(serie, &emissor, 0) >= 0 ? emissor.GetPonteiroECF() : 0;
        std::printf("IMPRESSORA serie=%s ecf=%u\n", serie.c_str(), ecf);
        if (ecf == 0) continue;
        CQHDadosControleEmissorECF controle;
        if (fachada.LeControleECF(serie, &controle) < 0) {
            rc = 1;
        } else {
            std::printf("CONTROLE operacao=%u coo=%u gt=%s dia=%u\n",
                        static_cast<unsigned>(controle.GetTipoOperacao()), controle.GetNumeroCOO(),
                        Valor(controle.GetGrandeTotal()).c_str(), controle.GetDataMovimentacao());
        }
        _REG_QH_FILTRO_CUPOMPS filtro{};
        filtro.PonteiroEmissorECF = ecf;
        T_Lista<CQHDadosCupom> cupons;
        if (fachada.BuscaCupomFiscal(filtro, &cupons, 0) < 0) rc = 1;
        for (int j = 0; j < cupons.GetQuantidade(); ++j) {
            const CQHDadosCupom& c = cupons.GetRef(j);
            // The filter is the server's; the printer is checked here too.
            if (c.GetPonteiroEmissorECF() != ecf) continue;
            std::printf("CUPOM coo=%u situacao=%u total=%s\n", c.GetNumeroCOO(),
                        static_cast<unsigned>(c.GetSituacao()),
                        Valor(c.GetVlrTotalAPagar()).c_str());
        }
        _REG_QH_FILTRO_MAPA_RESUMOPS filtroMapa{};
        filtroMapa.PonteiroECF = ecf;
        T_Lista<CQHDadosMapaResumo> mapas;
        if (fachada.BuscaMapaResumo(filtroMapa, &mapas) < 0) rc = 1;
        for (int j = 0; j < mapas.GetQuantidade(); ++j) {
            const CQHDadosMapaResumo& m = mapas.GetRef(j);
            if (m.GetPonteiroECF() != ecf) continue;
            std::printf("MAPA dia=%u crz=%u coo_inicial=%u coo_final=%u gt=%s bruta=%s\n",
                        m.GetDataMovimentacao(), m.GetCRZ(), m.GetCOOCupomInicial(),
                        m.GetCOOCupomFinal(), Valor(m.GetTotalizadorGeral()).c_str(),
                        Valor(m.GetVendaBruta()).c_str());
        }
    }
    fachada.Finaliza();
    return rc;
}
