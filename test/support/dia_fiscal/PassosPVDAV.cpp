#include "test/support/dia_fiscal/PassosPVDAV.h"

#include <cstdio>
#include <initializer_list>

#include "test/support/dia_fiscal/PassosServidor.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosEquipamento.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbnucleo/registros/QHFiltrosPVDAV.h"
#include "vbnucleo/regras/QHTrataDadosDAV.h"
#include "vbnucleo/regras/QHTrataDadosDAVOS.h"
#include "vbservidor/demo/PreparaDemo.h"

namespace passos_pvdav {

namespace {

// The kind of object of a car's service order.
constexpr uint8_t kConsertoCarro = 4;

bool Falha(std::string* erro, const std::string& texto, CQHBufferDados& f) {
    *erro = texto + ": error " + std::to_string(f.GetUltimoErro()->GetCodigoErro()) + " (" +
            std::to_string(f.GetUltimoErro()->GetHr()) + ")";
    return false;
}

// What the DAV programs read of a stored document: items, info, log.
constexpr uint16_t kLeDocumento = 0x3FE;

struct Item {
    const char* codigo;
    char tipo;  // 'P' product, 'S' service
    int64_t descontoCentavos = 0;  // the unit discount typed in
};

// A product by its code; a service among the services, by its ERP code:
// the server's code lookup does not find the demo's services.
bool Procura(CQHBufferDados& f, const Item& i, CQHDadosProdutoServico* produto) {
    if (i.tipo == 'P') {
        return f.ExisteProdutoServico('P', i.codigo, produto, 1) >= 0 &&
               produto->GetPonteiroProdutoServicoChave() != 0;
    }
    _REG_QH_FILTRO_PRODUTO_SERVICOPS filtro{};
    filtro.TipoProdutoServico = 'S';
    T_Lista<CQHDadosProdutoServico> servicos;
    if (f.BuscaProdutoServico(filtro, &servicos, 1) < 0) return false;
    for (int s = 0; s < servicos.GetQuantidade(); ++s) {
        if (servicos.GetRef(s).GetCodigoProdutoServicoVelmo() == i.codigo) {
            *produto = servicos.GetRef(s);
            return true;
        }
    }
    return false;
}

// One unit of the code at the branch's table price, through the kind's
// rules (a change of a stored document goes to its log).
bool Insere(CQHBufferDados& f, CQHTrataDadosPVDAV& regras, const CQHDadosMestreFilial& filial,
            CQHDadosPVDAV& documento, const Item& i, std::string* erro) {
    CQHDadosProdutoServico produto;
    if (!Procura(f, i, &produto))
        return Falha(erro, std::string("no product or service ") + i.codigo, f);
    const uint32_t tabela =
        i.tipo == 'S' ? filial.GetPonteiroTabPrecoServico() : filial.GetPonteiroTabPrecoProduto();
    CQHDadosPVDAVItem item;
    item.SetPonteiroProdutoServicoChave(produto.GetPonteiroProdutoServicoChave());
    item.SetTipoProdutoServico(static_cast<uint8_t>(i.tipo));
    item.SetQuantidade(CyDe(10000));
    CQHDadosTabelaPrecoValor preco;
    item.SetVlrUnitario(
        regras.GetPrecoUnitarioVenda(1, produto.GetPonteiroProdutoServicoChave(), tabela, &preco));
    item.SetPonteiroTabelaPreco(tabela);
    item.SetTipoDescontoDigitado(CQHDadosPVDAV::kDescontoValor);
    item.SetDescontoUnitarioDigitado(CyDe(i.descontoCentavos * 100));
    if (!regras.InsereItemPVDAV(&documento, &item, false, false))
        return Falha(erro, std::string("the item ") + i.codigo + " was refused", f);
    return true;
}

// Cash "A Vista", checked by the kind's rules and stored under chave (0: a
// new document); the key the server gives back.
bool Guarda(CQHBufferDados& f, CQHTrataDadosPVDAV& regras, CQHDadosPVDAV& documento, uint64_t chave,
            uint64_t* gravada, std::string* erro) {
    regras.AtualizaCondicaoPagto(1, &documento);
    documento.SetPonteiroFormaPagto(1);
    if (!regras.ValidarGravacao(&documento))
        return Falha(erro, "the document was refused by its rules", f);
    if (f.GravaPVDAV(chave, &documento, gravada) < 0 || *gravada == 0)
        return Falha(erro, "the document was not stored", f);
    return true;
}

bool Le(CQHBufferDados& f, uint64_t chave, CQHDadosPVDAV* documento, std::string* erro) {
    T_Lista<CQHDadosPVDAV> lista;
    if (chave == 0 || f.LePonteirosPVDAV(1, &chave, &lista, kLeDocumento) < 0 ||
        lista.GetQuantidade() != 1) {
        return Falha(erro, "the stored document was not read back", f);
    }
    *documento = lista.GetRef(0);
    return true;
}

void Prepara(Dia& dia, CQHTrataDadosPVDAV& regras, CQHBufferDados& f) {
    regras.Inicializa(CPreparaDemo::kEmpresa, dia.supervisor, dia.sessao);
    regras.SetConexoes(&f);
}

// A document of the kind with the items, at the table's prices, the first
// changed from one unit to three after it was typed (before it was ever
// stored: no log); info, when given, describes what a service order
// services. Stored pending, cash "A Vista"; its key in chave.
bool Grava(Dia& dia, CQHTrataDadosPVDAV& regras, uint8_t tipo, const CQHDadosPVDAVInfoOS* info,
           std::initializer_list<Item> itens, uint64_t* chave, std::string* erro) {
    return passos_servidor::ComSupervisor(
        dia,
        [&](CQHBufferDados& f) {
            Prepara(dia, regras, f);
            CQHDadosMestreFilial filial;
            if (f.LeMestreFilial(1, &filial, 0) < 0)
                return Falha(erro, "cannot read the branch's master record", f);
            CQHDadosPVDAV documento;
            documento.SetTipoPVDAV(tipo);
            documento.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
            documento.SetPonteiroFilial(1);
            documento.SetPonteiroTabelaPrecoProduto(filial.GetPonteiroTabPrecoProduto());
            documento.SetPonteiroTabelaPrecoServico(filial.GetPonteiroTabPrecoServico());
            if (info) {
                CQHDadosPVDAVInfoOS servicado = *info;
                CQHDadosEquipamento equipamento;
                if (servicado.GetPonteiroEquipamento() != 0 &&
                    (f.LeEquipamento(servicado.GetPonteiroEquipamento(), &equipamento) < 0 ||
                     equipamento.GetDescricao().empty())) {
                    return Falha(erro, "the serviced equipment was not found", f);
                }
                if (servicado.GetTipoItemConserto() != kConsertoCarro) {
                    // The serviced product: a lamp of the demo.
                    CQHDadosProdutoServico lampada;
                    if (f.ExisteProdutoServico('P', "P0187", &lampada, 1) < 0)
                        return Falha(erro, "no product P0187", f);
                    servicado.SetPonteiroProdutoChave(lampada.GetPonteiroProdutoServicoChave());
                }
                documento.AdicionaInfoOS(servicado);
            }
            for (const Item& i : itens) {
                if (!Insere(f, regras, filial, documento, i, erro)) return false;
            }
            CQHDadosPVDAVItem antigo = documento.GetItem(0);
            CQHDadosPVDAVItem novo = antigo;
            novo.SetQuantidade(CyDe(30000));
            if (!regras.AlteraItemPVDAV(&documento, &antigo, &novo))
                return Falha(erro, "the item change was refused", f);
            documento.SetItem(0, novo);
            return Guarda(f, regras, documento, 0, chave, erro);
        },
        erro);
}

}  // namespace

bool DAVItensAlterados(Dia& dia, std::string* erro) {
    CQHTrataDadosDAV regras;
    return Grava(dia, regras, CQHDadosPVDAV::kTipoDAV, nullptr, {{"P0013", 'P'}, {"P0049", 'P'}},
                 &dia.davAlterado, erro);
}

// The order services an equipment of the demo (its first, the till's
// printer), by its serial number, brand and model (the demo's brand 1 and
// its model 2); the lamp stands as its product.
bool DAVOS(Dia& dia, std::string* erro) {
    CQHDadosPVDAVInfoOS info;
    info.SetTipoItemConserto(2);
    info.SetPonteiroEquipamento(1);
    info.SetPonteiroMarca(1);
    info.SetPonteiroModelo(2);
    info.SetNumeroSerie("LED-2026-0001");
    CQHTrataDadosDAVOS regras;
    return Grava(dia, regras, CQHDadosPVDAV::kTipoDAVOS, &info, {{"P0013", 'P'}, {"P0049", 'P'}},
                 &dia.davOS, erro);
}

// The stored DAV changed as the DAV program changes it: the first item's
// quantity from three to two, the second item removed, two goods added
// (taxed at 12%, with a unit discount, and 7%): four entries of its change
// log.
bool DAVAlteradoGravado(Dia& dia, std::string* erro) {
    CQHTrataDadosDAV regras;
    return passos_servidor::ComSupervisor(
        dia,
        [&](CQHBufferDados& f) {
            Prepara(dia, regras, f);
            CQHDadosMestreFilial filial;
            CQHDadosPVDAV documento;
            if (f.LeMestreFilial(1, &filial, 0) < 0)
                return Falha(erro, "cannot read the branch's master record", f);
            if (!Le(f, dia.davAlterado, &documento, erro)) return false;
            if (documento.GetQuantidadeItem() != 2)
                return Falha(erro, "the DAV came back without its two items", f);
            CQHDadosPVDAVItem novo = documento.GetItem(0);
            novo.SetQuantidade(CyDe(20000));
            if (!regras.AlteraItemPVDAV(&documento, &documento.GetRefItem(0), &novo))
                return Falha(erro, "the stored item's change was refused", f);
            documento.SetItem(0, novo);
            if (!regras.RemoveItemPVDAV(&documento, &documento.GetRefItem(1)))
                return Falha(erro, "the stored item's removal was refused", f);
            documento.DeletarItem(1);
            // The oil with R$ 0,57 off: the printed DAV's items' total is
            // then the gross, its discounts beside it.
            for (const Item& i : {Item{"P0025", 'P', 57}, Item{"P0031", 'P'}}) {
                if (!Insere(f, regras, filial, documento, i, erro)) return false;
            }
            uint64_t chave = 0;
            if (!Guarda(f, regras, documento, dia.davAlterado, &chave, erro)) return false;
            CQHDadosPVDAV guardado;
            if (!Le(f, dia.davAlterado, &guardado, erro)) return false;
            if (guardado.GetQuantidadeLog() != 4)
                return Falha(erro,
                             "the DAV keeps " + std::to_string(guardado.GetQuantidadeLog()) +
                                 " changes, not 4",
                             f);
            return true;
        },
        erro);
}

// A car's service order (a part and a service); a second service added
// once it is stored, so the server continues it in a new order that
// replaces it. The new order's key is the one kept.
bool DAVOSCarroSubstituido(Dia& dia, std::string* erro) {
    CQHDadosPVDAVInfoOS info;
    info.SetTipoItemConserto(kConsertoCarro);
    info.SetPonteiroMarca(1);
    info.SetPonteiroModelo(2);
    info.SetPlaca("ABC1D23");
    info.SetAno(2019);
    info.SetRenavam("01234567890");
    CQHTrataDadosDAVOS regras;
    uint64_t antigo = 0;
    if (!Grava(dia, regras, CQHDadosPVDAV::kTipoDAVOS, &info, {{"P0187", 'P'}, {"S1002", 'S'}},
               &antigo, erro)) {
        return false;
    }
    return passos_servidor::ComSupervisor(
        dia,
        [&](CQHBufferDados& f) {
            Prepara(dia, regras, f);
            CQHDadosMestreFilial filial;
            CQHDadosPVDAV documento;
            if (f.LeMestreFilial(1, &filial, 0) < 0)
                return Falha(erro, "cannot read the branch's master record", f);
            if (!Le(f, antigo, &documento, erro) ||
                !Insere(f, regras, filial, documento, {"S1004", 'S'}, erro)) {
                return false;
            }
            uint64_t chave = 0;
            if (!Guarda(f, regras, documento, antigo, &chave, erro)) return false;
            // The order that names the old one as replaced.
            _REG_QH_FILTRO_PVDAVPS filtro{};
            filtro.PonteiroFilial = 1;
            filtro.TiposPVDAV = CQHDadosPVDAV::kTipoDAVOS;
            std::snprintf(filtro.Placa, sizeof filtro.Placa, "%s", "ABC1D23");
            T_Lista<CQHDadosPVDAV> ordens;
            if (f.BuscaPVDAV(filtro, &ordens, kLeDocumento) < 0)
                return Falha(erro, "the car's orders were not found", f);
            for (int i = 0; i < ordens.GetQuantidade(); ++i) {
                const CQHDadosPVDAV& o = ordens.GetRef(i);
                if (o.GetQuantidadeInfoOS() > 0 &&
                    o.GetRefInfoOS(0).GetChaveCompostaSubstituido() == antigo) {
                    dia.davOSCarro = o.GetChaveCompostaPVDAV();
                }
            }
            return dia.davOSCarro != 0 || Falha(erro, "no order replaced the car's first one", f);
        },
        erro);
}

// Before the till prints it on its tape: a DAV printed there is no longer
// printed by the ERP.
bool DAVImpressoPDF(Dia& dia, std::string* erro) {
    return passos_servidor::ComSupervisor(
        dia,
        [&](CQHBufferDados& f) {
            std::string arquivo;
            if (f.ImprimeDAV(dia.davAlterado, &arquivo) < 0 || arquivo.empty())
                return Falha(erro, "the ERP did not print the DAV", f);
            return true;
        },
        erro);
}

}  // namespace passos_pvdav
