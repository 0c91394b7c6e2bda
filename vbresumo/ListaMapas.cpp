// vb_lista_mapas: the summary maps stored in the server's company folder,
// read through the data facade as the server program reads them, one line
// per map, for the end-to-end test to compare with the printer's tape.
// Reads VB_REGISTRY's settings.
//   vb_lista_mapas EMPRESA AAAAMMDD
// Lines: "MAPA ecf=N dia=AAAAMMDD coo=N crz=N cro=N gt=V bruta=V liquida=V
// origem=N fiscal=N contabil=N icms=N iss=N naofiscais=N"; values in
// ten-thousandths (CURRENCY as stored, no rounding).
//   vb_lista_mapas log EMPRESA AAAAMMDD
// The server's COO log of that movement day, oldest first: "LOG tipo=N
// coo=N" (tipo 13 is the Z, whose record the map's gross sale and emission
// moment come from).
//   vb_lista_mapas atalho EMPRESA TELA COMANDO TECLA
// Sets the key (a virtual-key code) of one command of a screen in the
// server's shortcut table, as the shortcut screen would; the server program
// must not be running.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "vbnucleo/acesso/QHAcesso.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/local/QHAcessoLocal.h"
#include "vbnucleo/registros/QHDadosAtalho.h"
#include "vbnucleo/registros/QHDadosControleEmissorECF.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"
#include "vbnucleo/servidor/ServidorMestre.h"

namespace {

int DefineAtalho(CQHBufferDados& fachada, char** argv) {
    const uint32_t tela = static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 10));
    const uint32_t comando = static_cast<uint32_t>(std::strtoul(argv[4], nullptr, 10));
    const auto tecla = static_cast<uint8_t>(std::strtoul(argv[5], nullptr, 10));
    T_Lista<CQHDadosAtalho> atalhos;
    if (const long r = fachada.BuscaAtalhos(tela, &atalhos); r < 0) {
        std::fprintf(stderr, "vb_lista_mapas: the shortcuts could not be read (%ld)\n", r);
        return 1;
    }
    for (int i = 0; i < atalhos.GetQuantidade(); ++i) {
        CQHDadosAtalho& a = atalhos.GetRef(i);
        if (a.GetComando() != comando) continue;
        a.SetTecla(tecla);
        a.SetModificador(0);
        a.SetMostraAtalho(1);
        CServidorMestre servidor;
        servidor.SetBaseLocal(false);
        long r = servidor.Inicializa(argv[2], 1, 1);
        _REG_QH_LISTA_ATALHOPS lista{};
        if (r >= 0) {
            T_Lista<CQHDadosAtalho> uma;
            uma.Adiciona(a);
            uma.CopiarPara(&lista.Quantidade, &lista.Lista);
            r = servidor.GravaAtalhos(&lista);
            T_Lista<CQHDadosAtalho>::LiberaArray(lista.Lista, lista.Quantidade);
        }
        if (r < 0) {
            std::fprintf(stderr, "vb_lista_mapas: the shortcut was not stored (%ld)\n", r);
            return 1;
        }
        return 0;
    }
    std::fprintf(stderr, "vb_lista_mapas: screen %u has no command %u\n", tela, comando);
    return 1;
}

int ListaLog(CQHBufferDados& fachada, const char* dia) {
    _REG_QH_FILTRO_LOG_COOPS filtro{};
    filtro.DataInicial = filtro.DataFinal = static_cast<uint32_t>(std::strtoul(dia, nullptr, 10));
    filtro.OrdemCronologica = 1;
    T_Lista<CQHDadosControleEmissorECF> lista;
    if (const long r = fachada.BuscaLogCOO(filtro, &lista); r < 0) {
        std::fprintf(stderr, "vb_lista_mapas: the COO log could not be read (%ld)\n", r);
        return 1;
    }
    for (int i = 0; i < lista.GetQuantidade(); ++i)
        std::printf("LOG tipo=%u coo=%u\n",
                    static_cast<unsigned>(lista.GetRef(i).GetTipoOperacao()),
                    lista.GetRef(i).GetNumeroCOO());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool atalho = argc == 6 && std::string(argv[1]) == "atalho";
    const bool log = argc == 4 && std::string(argv[1]) == "log";
    if (argc != 3 && !atalho && !log) {
        std::fprintf(stderr,
                     "uso: vb_lista_mapas EMPRESA AAAAMMDD | log EMPRESA AAAAMMDD | "
                     "atalho EMPRESA TELA COMANDO TECLA\n");
        return 2;
    }
    CQHAcesso::DefineFabricaBackEnd([](bool l) -> std::unique_ptr<CQHAcessoBase> {
        return std::make_unique<CQHAcessoLocal>(l);
    });
    CQHDadosInicializa inicializa;
    inicializa.SetEmpresa(atalho || log ? argv[2] : argv[1]);
    inicializa.SetUsuario(1);
    CQHBufferDados fachada;
    if (const long r = fachada.Inicializa(inicializa, false); r < 0) {
        std::fprintf(stderr, "vb_lista_mapas: the base did not open (%ld)\n", r);
        return 1;
    }
    if (atalho || log) {
        const int r = atalho ? DefineAtalho(fachada, argv) : ListaLog(fachada, argv[3]);
        fachada.Finaliza();
        return r;
    }
    _REG_QH_FILTRO_MAPA_RESUMOPS filtro{};
    filtro.DataInicial = filtro.DataFinal =
        static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
    T_Lista<CQHDadosMapaResumo> mapas;
    if (const long r = fachada.BuscaMapaResumo(filtro, &mapas); r < 0) {
        std::fprintf(stderr, "vb_lista_mapas: the maps could not be read (%ld)\n", r);
        return 1;
    }
    for (int i = 0; i < mapas.GetQuantidade(); ++i) {
        const CQHDadosMapaResumo& m = mapas.GetRef(i);
        std::printf(
            "MAPA ecf=%u dia=%u coo=%u crz=%u cro=%u gt=%lld bruta=%lld liquida=%lld "
            "origem=%u fiscal=%u contabil=%u icms=%d iss=%d naofiscais=%d\n",
            m.GetPonteiroECF(), m.GetDataMovimentacao(), m.GetCOOReducaoZ(), m.GetCRZ(), m.GetCRO(),
            static_cast<long long>(m.GetTotalizadorGeral().int64),
            static_cast<long long>(m.GetVendaBruta().int64),
            static_cast<long long>(m.GetVendaLiquida().int64), static_cast<unsigned>(m.GetOrigem()),
            static_cast<unsigned>(m.GetIntegradoFiscal()),
            static_cast<unsigned>(m.GetIntegradoContabil()), m.GetQuantidadeTotalizadorICMS(),
            m.GetQuantidadeTotalizadorISSQN(), m.GetQuantidadeTotalizadorNF());
    }
    fachada.Finaliza();
    return 0;
}
