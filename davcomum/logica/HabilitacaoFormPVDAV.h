#pragma once
// Which controls of the pre-sale and DAV entry forms are enabled: the
// header, totals and buttons, and the item row, from the form's state.

#include <cstdint>

#include "davcomum/logica/LogicaDocumentoPVDAV.h"
#include "davcomum/logica/ProgramaPVDAV.h"

enum class ControleFormPVDAV {
    // Header, totals, buttons.
    Chave,
    Cliente,
    Vendedor,
    Mensagem,
    Filial,
    TabelasCabecalho,
    Totais,
    Gravar,
    Pagamento,
    // Item row.
    AdicionarItem,
    AlterarItem,
    CancelarItem,
    RemoverItem,
    ValorDesejado,
    Desconto,  // unit discount and "%"
    TabelaItem,
    Codigo,  // code and complement
    Quantidade,
    LocalEstoque,
    TipoItem,  // "Produto" / "Serviço"
    ValorUnitario,
};

struct EstadoFormPVDAV {
    bool somenteLeitura = false;  // pre-sale only
    bool empresaAberta = false;
    PermissoesPVDAV permissoes;
    // The working record.
    uint8_t situacao = 0;
    uint32_t quemGerou = 0;  // PonteiroQuemGerou: generated elsewhere when set
    bool temItens = false;
    bool temParcelas = false;
    // Settings.
    bool filialUnica = false;
    bool permiteTrocaTabPreco = false;
    bool multiplasTabelas = false;
    bool descontoServico = false;  // discount on service items allowed
    // The item row.
    int linhaSelecionada = -1;  // position in the item grid, -1 none
    uint8_t situacaoItemSelecionado = 0;
    bool codigoEscolhido = false;
    uint8_t tipoItem = 'P';
};

bool HabilitaControlePVDAV(const ProgramaPVDAV& programa, ControleFormPVDAV controle,
                           const EstadoFormPVDAV& estado);
