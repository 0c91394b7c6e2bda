#pragma once
// CQHAcessoLocalCentral: the local back end on a company's data folder, as
// the server program serves it, with the list writes by which the tills
// upload their movements (coupons, cash movements, withdrawn cheques, COO
// log, operator changes, summary maps). Each write flags, in the caller's
// list, the records that were stored (IntegradoBaseCentral, for cheques
// RetiradoBaseCentral), so the till marks exactly those in its own base.

#include "vbnucleo/local/QHAcessoLocal.h"

class CQHAcessoLocalCentral : public CQHAcessoLocal {
public:
    CQHAcessoLocalCentral() : CQHAcessoLocal(false) {}
    ~CQHAcessoLocalCentral() override;

    int GravaListaCupomFiscal(T_Lista<CQHDadosCupom>* lista, CQHDadosErro* erro) override;
    int GravaListaMovimentoCaixa(T_Lista<CQHDadosCupomMovimentoCaixa>* lista,
                                 CQHDadosErro* erro) override;
    int GravaListaRetiradaCheque(T_Lista<CQHDadosChequeRecebido>* lista,
                                 CQHDadosErro* erro) override;
    int GravaListaControleECF(T_Lista<CQHDadosControleEmissorECF>* lista,
                              CQHDadosErro* erro) override;
    int GravaListaTrocaOperador(T_Lista<CQHDadosTrocaOperador>* lista, CQHDadosErro* erro) override;
    int GravaListaMapaResumo(T_Lista<CQHDadosMapaResumo>* lista, CQHDadosErro* erro) override;

private:
    template <class S>
    S* Objeto(S* objeto, CQHDadosErro* erro);
};
