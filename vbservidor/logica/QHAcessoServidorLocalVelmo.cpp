// CQHAcessoServidorLocal: the ERP master data and queries that the local base
// does not offer, through the ERP master-data object on the company folder.

#include "vbservidor/logica/QHAcessoServidorLocal.h"
#include "vbservidor/logica/QHAcessoServidorLocalPadroes.h"

using Velmo = CServidorConexaoVelmo;

int CQHAcessoServidorLocal::LeEquipamento(uint32_t numero, CQHDadosEquipamento* equipamento,
                                          CQHDadosErro* erro) {
    return Le<Velmo>(Codigo(OperacaoAcesso_LeEquipamento), equipamento, erro,
                     [&](Velmo* s, auto* d) { return s->LeEquipamento(numero, d); });
}

int CQHAcessoServidorLocal::LeMarcaModelo(uint32_t numero, CQHDadosMarcaModelo* marcaModelo,
                                          CQHDadosErro* erro) {
    return Le<Velmo>(Codigo(OperacaoAcesso_LeMarcaModelo), marcaModelo, erro,
                     [&](Velmo* s, auto* d) { return s->LeMarcaModelo(numero, d); });
}
