/*
 * Collects summary maps and loose coupons through the server's facade, converts them with
 * DadosToReg into the ERP's record layout and has the ERP binding write the tax file from them.
 * The ERP's own requests come in through GeradorArquivo with day numbers and ERP codes; these are
 * first turned into local dates and positions, so both ways in share the same two generators. Two
 * further calls take an ERP coupon filter or ERP positions and answer in the ERP's form. The entry
 * points need an initialised server, and a negative status ends the work at the step that gave it.
 */
#include "vbservidor/logica/ServidorIntegracao.h"

// Tax files written by the ERP from the local base's summary maps and
// coupons, and the ERP's own requests for files and coupons.

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/ListasServidor.h"
#include "vbnucleo/base/JanelaDatas.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFiltroRelMapaResumo.h"
#include "vbnucleo/registros/QHDadosMapaResumo.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/servidor/StatusServidor.h"

namespace {

// Loose coupons of a Convenio 57/95 file: the screens' own sales; the others
// reach the ERP inside their summary maps.
constexpr uint8_t kOrigensAvulsas = 0x88;
// The kind travels in the upper 16 bits of the request's Codigo and the branch's ERP code in the
// lower 16: kind 2 for branch 5 is (2 << 16) | 5 = 131077.
constexpr uint16_t kArquivoSped = 1;
constexpr uint16_t kArquivoSintegra = 2;
constexpr uint16_t kInicioFilial = 999;

// The summary maps of a tax file's period and branch.
template <class Pedido>
_REG_QH_FILTRO_MAPA_RESUMOPS FiltroMapas(const Pedido& p) {
    // Zeroed first, so that every criterion other than the period and the branch reaches the
    // search as zero.
    _REG_QH_FILTRO_MAPA_RESUMOPS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.DataInicial = p.DataInicial;
    filtro.DataFinal = p.DataFinal;
    filtro.PonteiroFilial = p.PonteiroFilial;
    return filtro;
}

// The ERP-side lists built for one file, freed with everything they hold.
struct ListasArquivo {
    // Both lists start with count 0 and a null array, so the destructor can run at any point of
    // the building. A list stopped halfway is released over its full count, which works only
    // because its array was allocated zeroed.
    REG_VQQH_LISTA_MAPA_RESUMO_V03 mapas{};
    REG_VQ_LISTA_CUPOM_V03 cupons{};
    ~ListasArquivo() {
        for (uint32_t i = 0; i < mapas.Quantidade && mapas.Mapas != nullptr; ++i) {
            CServidorIntegracao::Libera(&mapas.Mapas[i]);
        }
        delete[] mapas.Mapas;
        for (uint32_t i = 0; i < cupons.Quantidade && cupons.Cupons != nullptr; ++i) {
            CServidorIntegracao::Libera(&cupons.Cupons[i]);
        }
        delete[] cupons.Cupons;
    }
};

// YYYYMMDD of an ERP day number; E_INVALIDARG for 0 or a number the window
// cannot read.
long DataDoDia(uint32_t dia, uint32_t* data) {
    *data = 0;
    // Day 0 passes through as date 0 with success, so a date left out of an ERP request stays left
    // out of the local one.
    if (dia == 0) return 0;
    // Must come before the narrowing cast below: without it day 65537 would wrap to 1 and be read
    // as a valid, wrong date.
    if (dia > 0xFFFF) return E_INVALIDARG;
    // The parts are put together in decimal: 2026, 12 and 10 give 20260000 + 1200 + 10 = 20261210.
    const auto d = JanelaDatas::Atual().DecompoeDia(static_cast<uint16_t>(dia));
    if (!d) return E_INVALIDARG;
    *data = static_cast<uint32_t>(d->ano * 10000 + d->mes * 100 + d->dia);
    return 0;
}

// Copies raw bytes up to the shorter of the two arrays and adds no terminator. When the target is
// longer, its tail keeps the zeros of the caller's memset.
template <std::size_t N, std::size_t M>
void CopiaLaudo(char (&destino)[N], const char (&origem)[M]) {
    std::memcpy(destino, origem, std::min(N, M));
}

}  // namespace

// Reads the maps of the filter and converts them one by one into an array that the caller's list
// owns. After a failed conversion the array and its full count stay in the list for the owner to
// free. Only a failed search fills erro; lack of memory and a failed conversion are told by the
// status alone.
long CServidorIntegracao::ConverteMapas(const _REG_QH_FILTRO_MAPA_RESUMOPS& filtro,
                                        REG_VQQH_LISTA_MAPA_RESUMO_V03* lista,
                                        CQHDadosErro* erro) {
    T_Lista<CQHDadosMapaResumo> mapas;
    const long status = GetConexoes()->BuscaMapaResumo(filtro, &mapas);
    if (status < 0) {
        if (erro != nullptr) *erro = *GetConexoes()->GetUltimoErro();
        return status;
    }
    lista->Quantidade = static_cast<uint32_t>(mapas.GetQuantidade());
    // No maps is not a failure: the array stays null and the callers go on to ask the ERP for the
    // file with an empty list.
    if (lista->Quantidade == 0) return status;
    // The parentheses zero the elements, so those the loop has not reached can be freed like the
    // converted ones.
    lista->Mapas = new (std::nothrow) REG_VQQH_MAPA_RESUMO_V03[lista->Quantidade]();
    if (lista->Mapas == nullptr) {
        lista->Quantidade = 0;
        return E_OUTOFMEMORY;
    }
    for (uint32_t i = 0; i < lista->Quantidade; ++i) {
        if (const long r = DadosToReg(mapas.GetRef(static_cast<int>(i)), &lista->Mapas[i]);
            r < 0) {
            return r;
        }
    }
    return status;
}

// A template because the two request types and the two ERP parameter types share only their field
// names. A date outside the ERP's window returns its status without touching erro; a branch
// without an ERP code gives E_FAIL with the facade's error.
template <class Pedido, class Parametros>
long CServidorIntegracao::PeriodoFilialVelmo(const Pedido& p, Parametros* parametros,
                                             CQHDadosErro* erro) {
    if (const long r = DiaVelmo(p.DataInicial, &parametros->DataInicial); r < 0) return r;
    if (const long r = DiaVelmo(p.DataFinal, &parametros->DataFinal); r < 0) return r;
    // Unlike the calls around it, this one answers 1 or 0 and not a status, so 0 is the failure
    // here.
    if (GetPonteiroFilialVelmo(p.PonteiroFilial, &parametros->CodigoFilial) == 0) {
        if (erro != nullptr) *erro = *GetConexoes()->GetUltimoErro();
        return E_FAIL;
    }
    return 0;
}

// Maps go first, then the loose coupons, then the period and branch, and the ERP is called only
// when all of them are converted. Success returns the status of the coupon search, so callers
// should test for a negative value.
long CServidorIntegracao::GerarArquivoConvenio5795(const _REG_QH_PARAMETROS_CONVENIO_5795PS& p,
                                                   std::string* nome, CQHDadosErro* erro) {
    // The outputs are cleared before the first check, so that a refusal cannot leave the file name
    // or error of an earlier call behind.
    nome->clear();
    if (erro != nullptr) erro->Limpar();
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    // Owns the converted records from here on; each return below frees them through its
    // destructor.
    ListasArquivo listas;
    if (const long r = ConverteMapas(FiltroMapas(p), &listas.mapas, erro); r < 0) return r;

    _REG_QH_FILTRO_CUPOMPS filtro;
    std::memset(&filtro, 0, sizeof filtro);
    filtro.DataEmissaoInicial = p.DataInicial;
    filtro.DataEmissaoFinal = p.DataFinal;
    filtro.PonteiroFilial = p.PonteiroFilial;
    // This one value lets two origins through: in the test below the kOrigemTelaRVM and
    // kOrigemTelaCupom sales come out as loose documents and the other three origins do not.
    filtro.TipoOrigem = kOrigensAvulsas;
    T_Lista<CQHDadosCupom> cupons;
    const long busca = GetConexoes()->BuscaCupomFiscal(filtro, &cupons, 2);
    if (busca < 0) {
        if (erro != nullptr) *erro = *GetConexoes()->GetUltimoErro();
        return busca;
    }
    listas.cupons.Quantidade = static_cast<uint32_t>(cupons.GetQuantidade());
    if (listas.cupons.Quantidade > 0) {
        listas.cupons.Cupons = new (std::nothrow) REG_VQ_CUPOM_V03[listas.cupons.Quantidade]();
        if (listas.cupons.Cupons == nullptr) {
            // Keeps count and array in step, so that the list never announces elements it does not
            // have.
            listas.cupons.Quantidade = 0;
            return E_OUTOFMEMORY;
        }
        for (uint32_t i = 0; i < listas.cupons.Quantidade; ++i) {
            if (const long r =
                    DadosToReg(cupons.GetRef(static_cast<int>(i)), &listas.cupons.Cupons[i]);
                r < 0) {
                return r;
            }
        }
    }

    REG_VQ_PARAMETROS_CONVENIO_5795 parametros;
    std::memset(&parametros, 0, sizeof parametros);
    if (const long r = PeriodoFilialVelmo(p, &parametros, erro); r < 0) return r;
    parametros.CodigoEstrutura = p.CodigoEstrutura;
    parametros.CodigoNatureza = p.CodigoNatureza;
    parametros.CodigoFinalidade = p.CodigoFinalidade;
    CopiaLaudo(parametros.NumeroLaudo, p.NumeroLaudo);

    // The binding reports into a local error because the caller may pass a null erro. Its refusal
    // becomes E_FAIL, with the details only in the copied error.
    CQHDadosErro erroVelmo;
    if (!m_conexaoVelmo.GeraArquivoConvenio5795(&erroVelmo, &parametros, &listas.mapas,
                                                &listas.cupons, nome)) {
        if (erro != nullptr) *erro = erroVelmo;
        return E_FAIL;
    }
    return busca;
}

// Built like the Convenio 57/95 file but from the maps alone: no loose coupons are searched, and
// the status returned on success is that of the map search.
long CServidorIntegracao::GerarArquivoCotepe0908(const _REG_QH_PARAMETROS_COTEPE_0908PS& p,
                                                 std::string* nome, CQHDadosErro* erro) {
    nome->clear();
    if (erro != nullptr) erro->Limpar();
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    ListasArquivo listas;
    const long busca = ConverteMapas(FiltroMapas(p), &listas.mapas, erro);
    if (busca < 0) return busca;

    REG_VQ_PARAMETROS_COTEPE_0908 parametros;
    std::memset(&parametros, 0, sizeof parametros);
    if (const long r = PeriodoFilialVelmo(p, &parametros, erro); r < 0) return r;
    parametros.Perfil = p.Perfil;
    parametros.Finalidade = p.Finalidade;
    CopiaLaudo(parametros.NumeroLaudo, p.NumeroLaudo);

    CQHDadosErro erroVelmo;
    if (!m_conexaoVelmo.GeraArquivoCotepe0908(&erroVelmo, &parametros, &listas.mapas, nome)) {
        if (erro != nullptr) *erro = erroVelmo;
        return E_FAIL;
    }
    return busca;
}

// Splits Codigo into kind and branch code and passes the request on. An unknown kind is refused
// with E_INVALIDARG before the caller's name buffer is touched.
long CServidorIntegracao::GeradorArquivo(REG_VQ_GERADOR_ARQUIVO_PARAMETROS parametros,
                                         REG_VQ_GERADOR_ARQUIVO_NOME_GERADO* nome) {
    if (nome == nullptr) return E_INVALIDARG;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    switch (parametros.Codigo >> 16) {
        case kArquivoSped:
            return GeradorArquivoSped(parametros, nome);
        case kArquivoSintegra:
            return GeradorArquivoSintegra(parametros, nome);
        // The answer is a text and not a file: the branch's start date goes into the buffer that
        // otherwise carries the file name, so 20150703 is answered as 03/07/2015.
        case kInicioFilial: {
            uint32_t filial = 0;
            if (const long r = GetPonteiroFilialQH(parametros.Codigo & 0xFFFF, &filial); r < 0) {
                return r;
            }
            CQHDadosMestreFilial mestreFilial;
            const long status = GetConexoes()->LeMestreFilial(filial, &mestreFilial, 1);
            if (status >= 0) {
                std::memset(nome->Nome, 0, sizeof nome->Nome);
                const std::string data =
                    CQHDataEx(mestreFilial.GetDataInicioOperacaoECF()).FormataData("/");
                // One byte less than the buffer is the most that is copied, which leaves the last
                // zero of the memset as terminator.
                std::memcpy(nome->Nome, data.data(), std::min(data.size(), sizeof nome->Nome - 1));
            }
            return status;
        }
        default:
            return E_INVALIDARG;
    }
}

long CServidorIntegracao::GeradorArquivoSped(const REG_VQ_GERADOR_ARQUIVO_PARAMETROS& parametros,
                                             REG_VQ_GERADOR_ARQUIVO_NOME_GERADO* nome) {
    // Makes a failed request read back as an empty name. The whole buffer is cleared only once
    // there is a name to put into it.
    std::memset(nome->Nome, 0, 4);
    _REG_QH_PARAMETROS_COTEPE_0908PS p;
    // NumeroLaudo is not set below and so goes to the ERP as zeros.
    std::memset(&p, 0, sizeof p);
    if (const long r = DataDoDia(parametros.DataInicial, &p.DataInicial); r < 0) return r;
    if (const long r = DataDoDia(parametros.DataFinal, &p.DataFinal); r < 0) return r;
    if (const long r = GetPonteiroFilialQH(parametros.Codigo & 0xFFFF, &p.PonteiroFilial); r < 0) {
        return r;
    }
    p.Perfil = parametros.Opcao1;
    p.Finalidade = parametros.Opcao2;
    std::string arquivo;
    // Needed only for the call: the details of an error end here, and the ERP receives just the
    // status.
    CQHDadosErro erro;
    const long status = GerarArquivoCotepe0908(p, &arquivo, &erro);
    if (status >= 0) {
        std::memset(nome->Nome, 0, sizeof nome->Nome);
        std::memcpy(nome->Nome, arquivo.data(), std::min(arquivo.size(), sizeof nome->Nome));
    }
    return status;
}

long CServidorIntegracao::GeradorArquivoSintegra(
    const REG_VQ_GERADOR_ARQUIVO_PARAMETROS& parametros, REG_VQ_GERADOR_ARQUIVO_NOME_GERADO* nome) {
    std::memset(nome->Nome, 0, 4);
    _REG_QH_PARAMETROS_CONVENIO_5795PS p;
    std::memset(&p, 0, sizeof p);
    if (const long r = DataDoDia(parametros.DataInicial, &p.DataInicial); r < 0) return r;
    if (const long r = DataDoDia(parametros.DataFinal, &p.DataFinal); r < 0) return r;
    if (const long r = GetPonteiroFilialQH(parametros.Codigo & 0xFFFF, &p.PonteiroFilial); r < 0) {
        return r;
    }
    // The structure code is fixed for requests from the ERP, while the other two codes come from
    // its options. Callers of GerarArquivoConvenio5795 choose all three themselves.
    p.CodigoEstrutura = 3;
    p.CodigoNatureza = parametros.Opcao1;
    p.CodigoFinalidade = parametros.Opcao2;
    std::string arquivo;
    CQHDadosErro erro;
    const long status = GerarArquivoConvenio5795(p, &arquivo, &erro);
    if (status >= 0) {
        std::memset(nome->Nome, 0, sizeof nome->Nome);
        std::memcpy(nome->Nome, arquivo.data(), std::min(arquivo.size(), sizeof nome->Nome));
    }
    return status;
}

// Translates each criterion on its own and stops at the first negative status, then searches
// locally and turns the dates found back into ERP day numbers. A criterion of 0 stays 0 and does
// not filter, so a zeroed filter finds every coupon.
long CServidorIntegracao::BuscaPonteirosCupomFiscal(REG_VQ_FILTRO_CUPOM filtroVelmo,
                                                    REG_VQ_LISTA_PONTEIROS_CUPOM_FISCAL* lista) {
    if (lista == nullptr) return E_INVALIDARG;
    // Emptied before the remaining checks, so that the caller may delete the array after any later
    // return.
    lista->Quantidade = 0;
    lista->Ponteiros = nullptr;
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    _REG_QH_FILTRO_CUPOMPS f;
    std::memset(&f, 0, sizeof f);
    f.Posicao = filtroVelmo.Posicao;
    if (const long r = DataDoDia(filtroVelmo.DataPosicao, &f.DataPosicao); r < 0) return r;
    f.NumeroCOOInicial = filtroVelmo.NumeroCOOInicial;
    f.NumeroCOOFinal = filtroVelmo.NumeroCOOFinal;
    if (const long r = GetPonteiroEmissorQH(filtroVelmo.CodigoECF, &f.PonteiroEmissorECF); r < 0) {
        return r;
    }
    if (const long r = GetPonteiroClienteQH(filtroVelmo.CodigoCliente, &f.PonteiroCliente); r < 0) {
        return r;
    }
    if (const long r = GetPonteiroVendedorQH(filtroVelmo.CodigoVendedor, &f.PonteiroVendedor);
        r < 0) {
        return r;
    }
    if (const long r = GetPonteiroFilialQH(filtroVelmo.CodigoFilial, &f.PonteiroFilial); r < 0) {
        return r;
    }
    // Service and product fill separate fields of the filter, so one request can name both. Only
    // the product carries the three grade values.
    if (const long r = GetPonteiroProdutoServicoQH('S', filtroVelmo.CodigoServico, 0, 0, 0,
                                                   &f.PonteiroProdutoServico2);
        r < 0) {
        return r;
    }
    if (const long r = GetPonteiroProdutoServicoQH(
            'P', filtroVelmo.CodigoProduto, filtroVelmo.ItemGrade[0], filtroVelmo.ItemGrade[1],
            filtroVelmo.ItemGrade[2], &f.PonteiroProdutoServico1);
        r < 0) {
        return r;
    }
    const std::pair<uint32_t, uint32_t*> datas[] = {
        {filtroVelmo.DataEmissaoInicial, &f.DataEmissaoInicial},
        {filtroVelmo.DataEmissaoFinal, &f.DataEmissaoFinal},
        {filtroVelmo.DataMovimentacaoInicial, &f.DataMovimentacaoInicial},
        {filtroVelmo.DataMovimentacaoFinal, &f.DataMovimentacaoFinal}};
    // All four limits take the same way; a limit of 0 remains open.
    for (const auto& [dia, data] : datas) {
        uint32_t valor = 0;
        if (const long r = DataDoDia(dia, &valor); r < 0) return r;
        std::memcpy(data, &valor, sizeof valor);
    }
    f.TipoOrigem = filtroVelmo.TipoOrigem;
    f.Situacao = filtroVelmo.Situacao;

    _REG_QH_LISTA_POSICAO_CUPOMPS posicoes{};
    const long status = GetConexoes()->BuscaPonteirosCupomFiscal(f, &posicoes);
    if (status < 0 || posicoes.Quantidade == 0 || posicoes.Lista == nullptr) {
        // The facade's list is released also after a failure or an empty result, and the caller
        // then gets the search's status with an empty list.
        LiberaLista(&posicoes);
        return status;
    }
    // Converting into a vector first lets the facade's list be released at one place and leaves no
    // array to undo when a date does not fit the ERP's window.
    std::vector<REG_VQ_PONTEIRO_CUPOM_FISCAL> saida(posicoes.Quantidade);
    long conversao = 0;
    for (uint32_t i = 0; i < posicoes.Quantidade && conversao >= 0; ++i) {
        saida[i].Posicao = posicoes.Lista[i].Posicao;
        conversao = DiaVelmo(posicoes.Lista[i].DataPosicao, &saida[i].DataPosicao);
    }
    LiberaLista(&posicoes);
    if (conversao < 0) return conversao;
    lista->Ponteiros = new (std::nothrow) REG_VQ_PONTEIRO_CUPOM_FISCAL[saida.size()]();
    if (lista->Ponteiros == nullptr) return E_OUTOFMEMORY;
    std::copy(saida.begin(), saida.end(), lista->Ponteiros);
    // Set only after the array is filled, so a count above 0 means a complete list, which the
    // caller frees with delete[].
    lista->Quantidade = static_cast<uint32_t>(saida.size());
    return status;
}

// The caller provides the array and owns what the coupons point to, also when a conversion fails
// halfway and the first ones are already filled.
long CServidorIntegracao::LePonteirosCupomFiscal(uint32_t quantidade,
                                                 const REG_VQ_PONTEIRO_CUPOM_FISCAL* ponteiros,
                                                 REG_VQ_CUPOM_V03* cupons, uint32_t flags) {
    if (quantidade == 0) return 0;
    if (ponteiros == nullptr || cupons == nullptr) return E_INVALIDARG;
    // Overwrites any pointers the array still holds, so earlier contents must be released before
    // the call. Coupons not reached stay zero and can go through Libera.
    std::memset(static_cast<void*>(cupons), 0, quantidade * sizeof(REG_VQ_CUPOM_V03));
    if (!EstaInicializado()) return QH_E_NAO_INICIALIZADO;
    std::vector<_REG_QH_POSICAO_CUPOMPS> posicoes(quantidade);
    // All positions are converted before anything is read, so one bad date refuses the whole
    // request.
    for (uint32_t i = 0; i < quantidade; ++i) {
        std::memset(&posicoes[i], 0, sizeof posicoes[i]);
        posicoes[i].Posicao = ponteiros[i].Posicao;
        if (const long r = DataDoDia(ponteiros[i].DataPosicao, &posicoes[i].DataPosicao); r < 0) {
            return r;
        }
    }
    T_Lista<CQHDadosCupom> lista;
    const long status =
        GetConexoes()->LePonteirosCupomFiscal(quantidade, posicoes.data(), &lista, flags);
    if (status < 0) return status;
    // Fewer coupons than positions leave the rest of the array zero.
    const uint32_t n = std::min<uint32_t>(quantidade, static_cast<uint32_t>(lista.GetQuantidade()));
    for (uint32_t i = 0; i < n; ++i) {
        if (const long r = DadosToReg(lista.GetRef(static_cast<int>(i)), &cupons[i]); r < 0) {
            return r;
        }
    }
    return status;
}
